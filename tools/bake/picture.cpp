/*
 * Crops pictures to what can be seen and turns them into bytes and back. `trimmed` shrinks the
 * area along with the pixels, so the picture keeps its place and scale when drawn. `to_bytes` and
 * `from_bytes` share one raw layout, a Header followed by the pixels, and have to change together.
 */
#include "picture.h"

#include <algorithm>
#include <cstring>

namespace bake {
namespace {

struct Header {
    int width;
    int height;
    Rect area;
};

// Filtering blends the colour of clear pixels too, so a clear pixel beside the edge takes the
// colour of its most opaque neighbour and stays clear.
Pixel with_neighbours_colour(const Picture& picture, int x, int y) {
    Pixel strongest;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.width - 1); ++column) {
            if (picture.at(column, row).alpha > strongest.alpha) strongest = picture.at(column, row);
        }
    }
    strongest.alpha = 0;
    return strongest;
}

} // namespace

Picture Picture::trimmed() const {
    // The bounds start inside out, so that the first visible pixel sets them all.
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).alpha == 0) continue;
            // One pixel around the visible part is kept where the picture has it: a lone pixel at
            // x = 5 gives left 4 and right 7, which is columns 4 to 6.
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, width));
            bottom = std::max(bottom, std::min(y + 2, height));
        }
    }
    // No pixel was visible, so the bounds are still inside out.
    if (right <= left) return {};

    // Logical size of one pixel: an area 8 wide over 10 pixels gives 0.8, so cutting 2 columns
    // moves the left edge by 1.6.
    const Vec2 unit{area.width / width, area.height / height};
    Picture result(
        right - left, bottom - top,
        {area.left + left * unit.x, area.top + top * unit.y, (right - left) * unit.x, (bottom - top) * unit.y});
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            result.at(x - left, y - top) = at(x, y).alpha > 0 ? at(x, y) : with_neighbours_colour(*this, x, y);
        }
    }
    return result;
}

std::string Picture::to_bytes() const {
    const Header header{width, height, area};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel));
}

// Expects bytes that `to_bytes` wrote with the same Header and Pixel layout.
Picture Picture::from_bytes(const std::string& bytes) {
    Header header{};
    // Copied rather than cast, as the string's bytes need not be aligned for a Header.
    std::memcpy(&header, bytes.data(), sizeof header);
    Picture picture(header.width, header.height, header.area);
    bytes.copy(reinterpret_cast<char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Pixel), sizeof header);
    return picture;
}

} // namespace bake
