#pragma once

#include "engine/geometry.h"
#include "engine/ref.h"
#include "floors/floor_number.h"
#include "foundation/vocabulary/floors.h"

#include <vector>

namespace garrison {

class BunkerLevel;
struct FloorRecord;

// The bunker screen's column of floors.

inline constexpr double command_centre_y = 100;
inline constexpr double floor_width = 596;
inline constexpr double floor_height = 260;
inline constexpr double floor_gap = 16;
inline constexpr double door_width = 17; ///< At a floor's left edge.

/// The left edge of every floor.
double floor_x();
/// The top of a floor, also of one that is not built yet.
double floor_y(int floor_number);

/// The floors from the top down; the index is the floor's number. Empty on other screens.
const std::vector<Ref<BunkerLevel>>& levels();
int level_count();

/// Null when there is no such floor.
BunkerLevel* level_find(int floor_number);
/// The uppermost floor of a kind, or null.
BunkerLevel* level_find(BuildingIdentifier identifier);

/// Makes a floor under the last one and extends the scroll range to it.
BunkerLevel& create_level(FloorRecord record);

/// For the dialogs' arrows: the next built floor of the same work above (-1) or below (+1), wrapping around, or null.
BunkerLevel* level_get_next(const BunkerLevel& floor, int direction);

void level_unpress();

/// Where a popup or hint about the floor rests: at its middle, or as near as keeps the panel on the display.
double level_panel_y(const BunkerLevel& floor);

/// The floor that the open dialog serves.
Ref<BunkerLevel>& caller();

} // namespace garrison
