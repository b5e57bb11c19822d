#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace garrison {

/// Both ends are included.
constexpr bool is_in_range(double value, double low, double high) { return low <= value && value <= high; }

/// Rounds to a number of decimals; a negative number rounds to tens, hundreds and so on.
inline double round_ext(double value, int digits) {
    const double factor = std::pow(10.0, std::abs(digits));
    return digits < 0 ? std::round(value / factor) * factor : std::round(value * factor) / factor;
}

/// How far the line between two points leans from the vertical, in degrees between -90 and 90. 0 when it is level.
inline double angle_between(Vec2 a, Vec2 b) {
    const Vec2 offset = a - b;
    return offset.y == 0 ? 0 : degrees(std::atan(offset.x / offset.y));
}

/// Sorts rows, or pointers to rows, by a member or a function. Equal rows keep their order when ascending and
/// reverse it when descending.
template <class Row, class Column>
void sort_list_map_key_real(std::vector<Row>& rows, const Column& column, bool ascending) {
    std::ranges::stable_sort(rows, {}, column);
    if (!ascending) std::ranges::reverse(rows);
}

} // namespace garrison
