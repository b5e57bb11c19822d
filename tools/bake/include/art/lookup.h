#pragma once

#include "engine/rig.h"
#include "engine/sprite.h"

#include <algorithm>

namespace garrison {

/// Ordered by name.
std::span<const Sprite* const> all_sprites();
std::span<const Rig* const> all_rigs();

/// A baked picture, and a hash of all that it is made from (its SVG text, or its font, glyph and size), which stays
/// the same wherever the pixels came out a little differently.
struct BakedImage {
    const Image* image;
    std::uint64_t source;
};
/// Every picture of the atlas: the frames of sprites, the pieces of rigs and the glyphs.
std::span<const BakedImage> baked_images();

/// For names that come from a table. Null when there is no such sprite.
inline const Sprite* find_sprite(std::string_view name) {
    const auto sprites = all_sprites();
    const auto found = std::partition_point(sprites.begin(), sprites.end(),
                                            [name](const Sprite* sprite) { return sprite->name < name; });
    return found != sprites.end() && (*found)->name == name ? *found : nullptr;
}

} // namespace garrison
