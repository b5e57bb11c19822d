#pragma once

namespace garrison {

class BunkerLevel;
struct OfficerRecord;

/// Minutes from a collection to a resident's next rent.
inline constexpr double rent_time = 10;

void officer_start_rent_period(OfficerRecord& officer);

/// Adds the resident's rent to the floor's, unless it lies there already.
void level_rent_from_officer(BunkerLevel& floor, OfficerRecord& officer);

/// Lets every resident pay whose rent is due.
void level_process_rent(BunkerLevel& floor);

/// Takes the waiting rent off the floor and returns it. The caller credits the coins.
int level_rent_harvest(BunkerLevel& floor);

} // namespace garrison
