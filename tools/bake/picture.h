#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

using garrison::Rect;
using garrison::Vec2;

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0; ///< Not premultiplied.
};

/// Rendered pixels and what they cover in logical units.
struct Picture {
    Picture() = default;
    Picture(int width, int height, Rect area = {})
        : width(width), height(height), area(area), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Without its empty margins, but for one pixel that lets its edge be filtered. That rim takes on its
    /// neighbours' colour, or scaled art would get a dark fringe.
    Picture trimmed() const;

    std::string to_bytes() const;
    static Picture from_bytes(const std::string& bytes);

    int width = 0;
    int height = 0;
    Rect area;
    std::vector<Pixel> pixels;
};

} // namespace bake
