#pragma once

#include "engine/sprite.h"

#include <optional>

namespace garrison {

/// A baked cut-out figure: its bones, the skins that hang on them and the animations that move them.
/// The build generates one constant for each folder in assets/rigs; a Skeleton plays it.
struct Rig {
    static constexpr std::size_t max_bones = 32;

    struct Bone {
        std::optional<int> parent; ///< Always an earlier bone.
        Vec2 pivot;                ///< At rest, from the figure's origin.
    };
    struct Piece {
        int bone = 0;
        Image image; ///< Its area is the one at rest, from the figure's origin.
    };
    struct Skin {
        std::string_view name;
        std::span<const Piece> pieces; ///< Back to front.
    };

    enum class Channel { rotate, x, y, scale_x, scale_y };
    struct Key {
        double second = 0;
        double value = 0;
    };
    struct Track {
        int bone = 0;
        Channel channel = Channel::rotate;
        std::span<const Key> keys;
    };
    struct Animation {
        std::string_view name;
        double seconds = 1;
        std::span<const Track> tracks;
    };

    std::string_view name;
    double width = 0;
    double height = 0;
    std::span<const Bone> bones;
    std::span<const Skin> skins; ///< The default one first.
    std::span<const Animation> animations;
};

} // namespace garrison
