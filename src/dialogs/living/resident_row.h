#pragma once

#include "dialogs/frame/officer_row.h"

namespace garrison {

/// One place of a living floor. A resident's row unfolds into its details and actions, and ends in the colour of its
/// work while it is away.
class BunkerLivingOfficer final : public OfficerRow {
public:
    /// Null for a free place.
    explicit BunkerLivingOfficer(BunkerOfficer* resident);
};

/// Whether the pointer is over a resident's toggle or one of its action buttons.
bool bunker_clicked_living_ui();

} // namespace garrison
