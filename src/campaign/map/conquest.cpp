/*
 * Works out the campaign's progress from saved flags, one for each area in its region's section.
 * The conquered set is read from the save at each request, so a conquest shows the next time it is
 * asked for. An area's state follows from that set and the region's transition table.
 */
#include "campaign/map/conquest.h"

#include "foundation/saves/io.h"

#include <algorithm>

namespace garrison {
namespace {

/// The world is entered at two places.
constexpr int second_world_start = 7;

} // namespace

ConqueredSet conquered_areas(MapRegion region) {
    ConqueredSet conquered;
    for (int area = 0; area < area_counts[region]; ++area) {
        if (io_flag(section_of(region), area)) conquered.insert(area);
    }
    return conquered;
}

bool map_is_conquered_completely(MapRegion region) {
    return std::ssize(conquered_areas(region)) == area_counts[region];
}

MapRegion current_region() {
    for (const MapRegion region : every<MapRegion>) {
        if (!map_is_conquered_completely(region)) return region;
    }
    return MapRegion::world;
}

bool map_area_is_available(const MapTransitionTable& table, const ConqueredSet& conquered, int area) {
    return map_area_is_conquered(conquered, area) ||
           std::ranges::any_of(table.lines, [&](const MapTransitionTable::Line& line) {
               // Lines are followed one way, from a conquered area to its followers.
               return map_area_is_conquered(conquered, line.state) && std::ranges::count(line.followers, area) > 0;
           });
}

MapAreaState map_area_state(MapRegion region, const MapTransitionTable& table, const ConqueredSet& conquered,
                            int area) {
    if (map_area_is_conquered(conquered, area)) return MapAreaState::conquered;

    std::set<int> bridgehead{start_areas[region]};
    if (region == MapRegion::world) bridgehead.insert(second_world_start);
    // Compares numbers: with a bridgehead of two areas and one of them conquered, 1 < 2 and only
    // the other is open. From two on, the transitions decide.
    const bool available = conquered.size() < bridgehead.size() ? bridgehead.contains(area)
                                                                : map_area_is_available(table, conquered, area);
    return available ? MapAreaState::available : MapAreaState::unavailable;
}

void conquer_area_of(int mission_id) {
    const std::optional<AreaId> area = area_of_mission(mission_id);
    if (!area) return;
    // Has to be read before the flag is set, or a first conquest would look like a repeated one
    // and not be counted.
    const bool area_was_conquered = io_flag(section_of(area->region), area->index);
    io_set(section_of(area->region), area->index, 1);
    if (!area_was_conquered) io_add(Section::user, "areas_conquered", 1);
}

} // namespace garrison
