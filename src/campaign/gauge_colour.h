#pragma once

#include "engine/colour.h"

namespace garrison {

inline constexpr Colour gauge_empty{255, 0, 0};
inline constexpr Colour gauge_full{0, 128, 0};

/// The fill of a health or strength gauge: red at 0, green at 1, mixed channel by channel in between.
constexpr Colour gauge_colour(double share) { return mix(gauge_empty, gauge_full, share); }

} // namespace garrison
