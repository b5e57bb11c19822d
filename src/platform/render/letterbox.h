#pragma once

#include "engine/geometry.h"

#include <algorithm>

namespace garrison {

/// The logical display, as large as it fits in the middle of a window.
struct Letterbox {
    Letterbox(Vec2 logical_size, Vec2 window_size)
        : scale(std::min(window_size.x / logical_size.x, window_size.y / logical_size.y)),
          area(Rect::centred(window_size * 0.5, logical_size.x * scale, logical_size.y * scale)) {}

    Vec2 to_logical(Vec2 window_point) const { return (window_point - Vec2{area.left, area.top}) * (1 / scale); }

    double scale;
    Rect area;
};

} // namespace garrison
