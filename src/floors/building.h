#pragma once

namespace garrison {

class BunkerLevel;

/// Starts the construction of a floor under the last one. The caller pays. Null for an unknown building id.
BunkerLevel* bunker_level_add(int building_id);

/// Finishes a construction whose time is up.
void level_process_build(BunkerLevel& floor);

} // namespace garrison
