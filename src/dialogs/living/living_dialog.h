#pragma once

#include "dialogs/frame/int_bunker_level.h"

namespace garrison {

/// A living floor's dialog: a row for each of its places.
class InitBunkerLevelLiving final : public IntBunkerLevel {
public:
    InitBunkerLevelLiving();

    /// Opened from an officer's work slot, it leads back to that floor's dialog.
    void close_dialog() override;

private:
    void build_dialog() override;

    std::string officer_to_extend;
};

} // namespace garrison
