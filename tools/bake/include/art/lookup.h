#pragma once

#include "engine/rig.h"
#include "engine/sprite.h"

#include <algorithm>

namespace garrison {

/// Ordered by name.
std::span<const Sprite* const> all_sprites();
std::span<const Rig* const> all_rigs();

/// For names that come from a table. Null when there is no such sprite.
inline const Sprite* find_sprite(std::string_view name) {
    const auto sprites = all_sprites();
    const auto found = std::partition_point(sprites.begin(), sprites.end(),
                                            [name](const Sprite* sprite) { return sprite->name < name; });
    return found != sprites.end() && (*found)->name == name ? *found : nullptr;
}

} // namespace garrison
