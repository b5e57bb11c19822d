#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace garrison {

/// Numbers the atlas pages from 0; pictures loaded at run time follow them.
using TextureId = int;

/// A picture in a texture.
struct Image {
    TextureId texture = 0;
    Rect texels; ///< Where it lies in the texture, in pixels.
    Rect area;   ///< What it covers in logical units, measured from its owner's origin. Empty for a blank picture.
    /// For pictures that are hit by their exact shape: one bit a texel, row by row, lowest bit first.
    std::span<const std::uint8_t> mask{};

    bool covers(Vec2 point) const;
};

/// Baked art with one or more frames. The build generates one constant for each source in assets/sprites.
struct Sprite {
    std::string_view name;
    double width = 0;
    double height = 0;
    Vec2 origin;
    std::span<const Image> frames;

    int frame_count() const { return static_cast<int>(frames.size()); }
    /// Frame numbers wrap around.
    const Image& frame(int number) const;
    /// What it covers at scale 1 when drawn at `position`.
    constexpr Rect box_at(Vec2 position) const { return {position.x - origin.x, position.y - origin.y, width, height}; }
};

} // namespace garrison
