#pragma once

#include "foundation/vocabulary/regions.h"

namespace garrison {

/// The parts of the save store. Each has a file of its own.
enum class Section {
    time,
    user,
    general,
    map_texas,
    map_usa,
    map_world,
    research,
    research_times,
    storage,
    booster,
    achievements,
    mission_stats,
    officer_names,
    statistics
};
template <>
inline constexpr auto spellings<Section> = spelled_up_to<Section::statistics>("time", "user", "general", "map_texas",
                                                                              "map_usa", "map_world", "research",
                                                                              "research_times", "storage", "booster",
                                                                              "achievements", "mission_stats",
                                                                              "officer_names", "statistics");

/// Where a region's conquered areas are kept.
constexpr Section section_of(MapRegion region) {
    return EnumMap<MapRegion, Section>{Section::map_texas, Section::map_usa, Section::map_world}[region];
}

} // namespace garrison
