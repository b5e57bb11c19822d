#pragma once

#include "foundation/vocabulary/spelling.h"

namespace garrison {

/// The campaign's maps, in the order they are played.
enum class MapRegion { texas, usa, world };
template <>
inline constexpr auto spellings<MapRegion> = spelled_up_to<MapRegion::world>("texas", "usa", "world");

inline constexpr EnumMap<MapRegion, int> area_counts{25, 35, 40};
/// One mission for each area, numbered from 1 through all regions.
inline constexpr int mission_count = 100;

} // namespace garrison
