#pragma once

#include "dialogs/frame/int_bunker_level.h"

namespace garrison {

class BunkerLivingOfficer;

/// A living floor's dialog: a row for each of its places.
class InitBunkerLevelLiving final : public IntBunkerLevel {
public:
    InitBunkerLevelLiving();

    /// Opened from an officer's work slot, it leads back to that floor's dialog.
    void close_dialog() override;

private:
    void build_dialog() override;

    /// Unfolds the row and brings it into sight.
    void extend(BunkerLivingOfficer& row);

    /// Its row unfolds when the dialog opens, and not again when it is rebuilt.
    std::string officer_to_extend;
    bool extended_officer = false;
};

} // namespace garrison
