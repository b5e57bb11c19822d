#pragma once

namespace garrison {

class BunkerOfficer;

/// Only an officer who is idle at home can be dismissed from its row.
bool can_dismiss_resident(const BunkerOfficer& officer);
/// Removes such an officer for good and shows the floor it stood on.
bool dismiss_resident(BunkerOfficer& officer);

/// Shows the floor on which the officer stands, or its home while it stands on none.
void show_officer(const BunkerOfficer& officer);
/// Calls the officer to the lift, unless it is busy, and shows it.
void send_to_lift(BunkerOfficer& officer);

} // namespace garrison
