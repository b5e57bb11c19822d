#pragma once

#include "engine/geometry.h"
#include "foundation/vocabulary/regions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace garrison {

/// Which areas a conquest opens. The first line describes no area, so that of area `a` is `line_of(a)`.
struct MapTransitionTable {
    struct Line {
        int state = 0;
        std::vector<int> followers;
    };

    static constexpr int line_of(int area) { return area + 1; }

    std::vector<Line> lines;
};

/// From the top left corner of the region's picture.
using MapAreaCentre = Vec2;

/// One area of a region, which is one mission.
struct MapArea {
    int index = 0;    ///< Its key in the saves and its frame in the region's tiles.
    std::string name; ///< A town's name, spelt alike in every language.
    MapAreaCentre centre;
    std::optional<int> mission_id; ///< None for an area that cannot be reached from the start.
};

struct AreaId {
    MapRegion region = MapRegion::texas;
    int index = 0;

    friend constexpr bool operator==(AreaId, AreaId) = default;
};

/// Where a region is entered. It carries the region's first mission.
inline constexpr EnumMap<MapRegion, int> start_areas{0, 22, 8};

/// The centres of the rectangles in a coordinates file, in its order.
std::vector<MapAreaCentre> load_map_points(std::string_view file_name);
MapTransitionTable map_transitions(MapRegion region);
bool map_area_is_follower_of(const MapTransitionTable& table, int area, int line);

/// A region's areas in the order of its coordinates file.
std::vector<MapArea> region_areas(MapRegion region);
std::optional<AreaId> area_of_mission(int mission_id);

} // namespace garrison
