/*
 * Tests points against a picture's shape and picks sprite frames by number.
 */
#include "engine/sprite.h"

#include <algorithm>

namespace garrison {

bool Image::covers(Vec2 point) const {
    if (!area.contains(point)) return false;
    if (mask.empty()) return true;
    // The limit keeps a point at the far edge in the last texel.
    const auto column = std::min((point.x - area.left) / area.width * texels.width, texels.width - 1);
    const auto row = std::min((point.y - area.top) / area.height * texels.height, texels.height - 1);
    const auto bit =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(texels.width) + static_cast<std::size_t>(column);
    return (mask[bit / 8] >> (bit % 8) & 1) != 0;
}

const Image& Sprite::frame(int number) const {
    const int count = frame_count();
    // The second remainder handles negative numbers: of 4 frames, -1 gives 3. Needs at least one
    // frame.
    return frames[(number % count + count) % count];
}

} // namespace garrison
