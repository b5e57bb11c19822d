#pragma once

#include "foundation/layout.h"

namespace garrison {

/// From red at 0 to green at 1. By way of gold, since red and green alone mix to a muddy brown.
inline Colour gauge_colour(double share) {
    return share < 0.5 ? mix(colour_map_red, colour_gold, 2 * share) : mix(colour_gold, col_green, 2 * share - 1);
}

} // namespace garrison
