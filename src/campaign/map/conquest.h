#pragma once

#include "campaign/map/region_tables.h"

#include <set>

namespace garrison {

enum class MapAreaState { unavailable, available, conquered };

/// The indices of a region's conquered areas.
using ConqueredSet = std::set<int>;

ConqueredSet conquered_areas(MapRegion region);
inline bool map_area_is_conquered(const ConqueredSet& conquered, int area) { return conquered.contains(area); }
bool map_is_conquered_completely(MapRegion region);
/// The first region with an area left to take, else the last one.
MapRegion current_region();

/// Whether the area is conquered or follows one that is.
bool map_area_is_available(const MapTransitionTable& table, const ConqueredSet& conquered, int area);
/// Like `map_area_is_available`, but a region's bridgehead has to fall before anything else opens.
MapAreaState map_area_state(MapRegion region, const MapTransitionTable& table, const ConqueredSet& conquered, int area);

/// Marks the mission's area as conquered, and counts it unless it was before.
void conquer_area_of(int mission_id);

} // namespace garrison
