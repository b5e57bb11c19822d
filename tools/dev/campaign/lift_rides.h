#pragma once

namespace garrison {

class BunkerLevel;
class BunkerOfficer;
class Session;

// Both run frames until the lift is free, call the officer and wait for the end of the ride.

/// An officer who rides to its own floor leaves its work slot.
void ride_to(Session& session, BunkerOfficer& officer, BunkerLevel& goal);
void ride_out(Session& session, BunkerOfficer& officer);

} // namespace garrison
