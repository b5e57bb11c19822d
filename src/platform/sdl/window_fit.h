#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace garrison {

/// What the desktop's frame adds to each side of a window.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// A window's inside, in the desktop's pixels.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

/// Where a window that shows a display of `display` size goes: as large as that display, or smaller in its
/// proportions where the desktop's usable area has no room for it with its frame, and in the middle of that area.
inline WindowPlace fit_window(Vec2 display, Rect usable, WindowFrame frame) {
    const double room_x = usable.width - frame.left - frame.right;
    const double room_y = usable.height - frame.top - frame.bottom;
    const double scale = std::clamp(std::min(room_x / display.x, room_y / display.y), 0.0, 1.0);
    const int width = std::max(1, static_cast<int>(std::floor(display.x * scale)));
    const int height = std::max(1, static_cast<int>(std::floor(display.y * scale)));
    const auto middle = [](double start, double room, int size, int before) {
        return static_cast<int>(std::lround(start + before + (room - size) / 2));
    };
    return {middle(usable.left, room_x, width, frame.left), middle(usable.top, room_y, height, frame.top), width,
            height};
}

} // namespace garrison
