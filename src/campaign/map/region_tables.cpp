/*
 * Reads a region's area rectangles and its transition table from text files and gives the areas
 * their mission ids. region_areas derives each index from the order of the lines, then numbers the
 * areas either by index or outwards from the start area. area_of_mission goes the other way: it
 * builds a region's list again and searches it for the id.
 */
#include "campaign/map/region_tables.h"

#include "engine/log.h"
#include "foundation/tables/row_reader.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"

#include <algorithm>
#include <string>

namespace garrison {
namespace {

// Has to ascend in the order of every<MapRegion>, since area_of_mission stops at the first region
// whose range is not yet passed.
constexpr EnumMap<MapRegion, int> first_missions{1, 26, 61};

/// Numbers the missions breadth first, so that they get harder with the distance from the start.
void number_outwards(std::vector<MapArea>& areas, MapRegion region) {
    const auto start = std::ranges::find(areas, start_areas[region], &MapArea::index);
    if (start == areas.end()) return;

    const MapTransitionTable table = map_transitions(region);
    int next_id = first_missions[region];
    start->mission_id = next_id++;
    std::vector<int> queue{start->index};
    for (std::size_t turn = 0; turn < queue.size(); ++turn) {
        for (MapArea& area : areas) {
            // An area with a number is already in the queue, so each one enters it once and the
            // loop ends.
            if (area.mission_id) continue;
            // Looks in the candidate's own line for the area being expanded. Matches found in the
            // same turn are numbered in file order.
            if (!map_area_is_follower_of(table, queue[turn], MapTransitionTable::line_of(area.index))) continue;
            area.mission_id = next_id++;
            queue.push_back(area.index);
        }
    }
}

struct NamedRect {
    std::string name;
    Rect rect;
};

/// A coordinates file's lines: a name and the area's rectangle in the picture.
std::vector<NamedRect> load_map_rects(std::string_view file_name) {
    std::vector<NamedRect> areas;
    for (const std::string& line : read_lines(file_name)) {
        RowReader row(line);
        std::string name = row.text();
        // Braces guarantee that the four reads run from left to right, in the order of the file's
        // columns.
        const Rect rect{row.number(), row.number(), row.number(), row.number()};
        areas.push_back({std::move(name), rect});
    }
    return areas;
}

} // namespace

std::vector<MapAreaCentre> load_map_points(std::string_view file_name) {
    std::vector<MapAreaCentre> centres;
    for (const NamedRect& area : load_map_rects(file_name)) centres.push_back(area.rect.centre());
    return centres;
}

MapTransitionTable map_transitions(MapRegion region) {
    MapTransitionTable table;
    for (const std::string& text : read_lines(string_append("map_state_transitions_", region, ".csv"))) {
        RowReader row(text);
        MapTransitionTable::Line& line = table.lines.emplace_back();
        line.state = row.whole();
        for (const std::string& follower : string_split(row.text(), ' ')) {
            if (!follower.empty()) line.followers.push_back(round_to_int(parse_number(follower)));
        }
    }
    return table;
}

bool map_area_is_follower_of(const MapTransitionTable& table, int area, int line) {
    if (line < 0 || line >= std::ssize(table.lines)) {
        _log("map_area_is_follower_of: given conquered area doesn't exist! ", line);
        return false;
    }
    return std::ranges::count(table.lines[static_cast<std::size_t>(line)].followers, area) > 0;
}

std::vector<MapArea> region_areas(MapRegion region) {
    const std::vector<NamedRect> lines = load_map_rects(string_append("map_coords_", region, ".txt"));
    const int last = static_cast<int>(lines.size()) - 1;
    std::vector<MapArea> areas;
    for (const NamedRect& area : lines) {
        const int line = static_cast<int>(areas.size());
        // Outside the world region the files run backwards: of 25 lines the first gets index 24
        // and the last index 0.
        areas.push_back({region == MapRegion::world ? line : last - line, area.name, area.rect.centre(), std::nullopt});
    }
    if (region == MapRegion::texas) {
        for (MapArea& area : areas) area.mission_id = first_missions[region] + area.index;
    } else {
        number_outwards(areas, region);
    }
    return areas;
}

std::optional<AreaId> area_of_mission(int mission_id) {
    for (const MapRegion region : every<MapRegion>) {
        if (mission_id >= first_missions[region] + area_counts[region]) continue;
        for (const MapArea& area : region_areas(region)) {
            if (area.mission_id == mission_id) return AreaId{region, area.index};
        }
        // Later regions start at higher ids, so an id that was not found here is in none of them.
        break;
    }
    return std::nullopt;
}

} // namespace garrison
