/*
 * Turns batches of indexed triangles into pixels in memory. A Painter for each batch visits the
 * pixels of a triangle's bounding box, tests each centre against three Edges in whole 256ths of a
 * pixel, and turns the edge weights into the corners' shares. Those shares mix the corners'
 * colours and texture positions, and the sampled texel is then blended into the target. Painting
 * follows the order of the list, so later triangles lie over earlier ones.
 */
#include "platform/render/rasteriser.h"

#include <algorithm>
#include <array>

namespace garrison {
namespace {

/// Red, green, blue and alpha from 0 to 1.
using Rgba = std::array<float, 4>;

Rgba channels_of(const auto& colour) {
    constexpr float unit = 1.0F / 255;
    return {colour.red * unit, colour.green * unit, colour.blue * unit, colour.alpha * unit};
}

void add_share(Rgba& sum, const Rgba& part, float share) {
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part[i] * share;
}

// Here u and v count texels, not fractions of the texture. Texel centres lie at halves, so 0.5 is
// taken off: u = 1.5 gives x = 1 and texel 1 alone, while u = 2 gives x = 1.5, half of texel 1 and
// half of texel 2. The clamp repeats the border texels outside the texture, which must be at least
// one texel wide and high.
Rgba sample(const Bitmap& texture, float u, float v) {
    const float x = std::clamp(u - 0.5F, 0.0F, static_cast<float>(texture.width - 1));
    const float y = std::clamp(v - 0.5F, 0.0F, static_cast<float>(texture.height - 1));
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, texture.width - 1);
    const int bottom = std::min(top + 1, texture.height - 1);
    const float across = x - static_cast<float>(left);
    const float down = y - static_cast<float>(top);

    Rgba colour{};
    add_share(colour, channels_of(texture.at(left, top)), (1 - across) * (1 - down));
    add_share(colour, channels_of(texture.at(right, top)), across * (1 - down));
    add_share(colour, channels_of(texture.at(left, bottom)), (1 - across) * down);
    add_share(colour, channels_of(texture.at(right, bottom)), across * down);
    return colour;
}

void blend_into(Pixel& pixel, const Rgba& texel, const Rgba& tint, Blend blend) {
    const float alpha = texel[3] * tint[3];
    // Additive blending keeps all of what lies below. With 100 below, a full channel and alpha
    // 0.5, it gives 100 + 127.5, stored as 228; otherwise it is 50 + 127.5, stored as 178.
    const float kept = blend == Blend::additive ? 1 : 1 - alpha;
    const auto mixed = [&](std::uint8_t below, std::size_t channel) {
        const float value = static_cast<float>(below) * kept + texel[channel] * tint[channel] * alpha * 255;
        return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F));
    };
    // Alpha takes its default of 255, so a painted pixel is opaque.
    pixel = {mixed(pixel.red, 0), mixed(pixel.green, 1), mixed(pixel.blue, 2)};
}

/// A position in 256ths of a pixel. Whole numbers let neighbouring triangles agree exactly about their shared edge.
struct Point {
    static constexpr std::int64_t per_pixel = 256;
    // Keeps Edge::weight within 64 bits: positions reach 2.56e8, differences 5.12e8, and the two
    // products together stay below 6e17.
    static constexpr float farthest = 1e6;

    static Point of(const Vertex& vertex) { return {fixed(vertex.x), fixed(vertex.y)}; }
    static Point centre_of_pixel(int x, int y) {
        return {x * per_pixel + per_pixel / 2, y * per_pixel + per_pixel / 2};
    }
    static std::int64_t fixed(float value) { return std::llround(std::clamp(value, -farthest, farthest) * per_pixel); }

    std::int64_t x;
    std::int64_t y;
};

struct Edge {
    /// Twice the area of the triangle that the edge makes with the point; positive on its inner side.
    std::int64_t weight(Point point) const {
        // Neighbouring triangles run along a shared edge in opposite directions, so their weights
        // for a point are exact negatives, and a centre on the edge gives zero in both.
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }
    /// Only top and left edges own the pixels that lie exactly on them, so that none is painted twice.
    bool admits(std::int64_t weight) const {
        return weight > 0 || (weight == 0 && (to.y < from.y || (to.y == from.y && to.x > from.x)));
    }

    Point from;
    Point to;
};

/// The first pixel whose centre lies at or after a position, kept from `low` to `high`.
int pixel_from(double position, double low, double high) {
    // Position 3.2 gives ceil(2.7) = 3, whose centre is 3.5. The result serves as the first pixel
    // of a range or as the end just past it.
    return static_cast<int>(std::ceil(std::max(low, std::min(position, high)) - 0.5));
}

class Painter {
public:
    Painter(Bitmap& target, const Bitmap& texture, const DrawList::Batch& batch)
        : target(target), texture(texture), blend(batch.blend) {
        const Rect whole{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
        const Rect wanted = batch.clip.value_or(whole);
        // The clip is cut down to the target, because at() does not check the positions that
        // triangle passes to it.
        clip.left = std::clamp(wanted.left, 0.0, whole.width);
        clip.top = std::clamp(wanted.top, 0.0, whole.height);
        clip.width = std::clamp(wanted.right(), clip.left, whole.width) - clip.left;
        clip.height = std::clamp(wanted.bottom(), clip.top, whole.height) - clip.top;
    }

    void triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        const std::array opposite{Edge{Point::of(b), Point::of(c)}, Edge{Point::of(c), Point::of(a)},
                                  Edge{Point::of(a), Point::of(b)}};
        const std::int64_t area = opposite[0].weight(Point::of(a));
        // Swapping two corners turns the sign of the area, so this goes one level deep at most,
        // and the outer call then returns below.
        if (area < 0) triangle(a, c, b);
        if (area <= 0) return;

        // The margin of one pixel makes up for rounding the corners to 256ths; the edge tests make
        // the exact choice.
        const int left = pixel_from(std::min({a.x, b.x, c.x}) - 1, clip.left, clip.right());
        const int right = pixel_from(std::max({a.x, b.x, c.x}) + 1, clip.left, clip.right());
        const int top = pixel_from(std::min({a.y, b.y, c.y}) - 1, clip.top, clip.bottom());
        const int bottom = pixel_from(std::max({a.y, b.y, c.y}) + 1, clip.top, clip.bottom());
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (const auto shares = shares_at(Point::centre_of_pixel(x, y), opposite, area)) {
                    shade(target.at(x, y), {&a, &b, &c}, *shares);
                }
            }
        }
    }

private:
    using Shares = std::array<float, 3>;

    /// How much of each corner a point takes; empty outside the triangle.
    static std::optional<Shares> shares_at(Point point, const std::array<Edge, 3>& opposite, std::int64_t area) {
        Shares shares{};
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const std::int64_t weight = opposite[i].weight(point);
            if (!opposite[i].admits(weight)) return std::nullopt;
            // The three weights add up to the area, so the shares add up to 1. For corners (0,0),
            // (4,0), (0,4) and the centre (1.5,1.5) they are 4, 6 and 6 of 16.
            shares[i] = static_cast<float>(weight) / static_cast<float>(area);
        }
        return shares;
    }

    void shade(Pixel& pixel, const std::array<const Vertex*, 3>& corners, const Shares& shares) const {
        Rgba tint{};
        float u = 0;
        float v = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            add_share(tint, channels_of(*corners[i]), shares[i]);
            u += corners[i]->u * shares[i];
            v += corners[i]->v * shares[i];
        }
        blend_into(pixel, sample(texture, u, v), tint, blend);
    }

    Bitmap& target;
    const Bitmap& texture;
    Blend blend;
    Rect clip;
};

// One NaN or infinity makes the whole sum non-finite. Such a corner must not reach Point::fixed,
// where the clamp lets NaN through.
bool is_finite(const Vertex* vertex) { return std::isfinite(vertex->x + vertex->y + vertex->u + vertex->v); }

} // namespace

void rasterise(const DrawList& list, std::span<const Bitmap> textures, Bitmap& target) {
    const Bitmap plain(1, 1, {255, 255, 255});
    for (const DrawList::Batch& batch : list.batches) {
        Painter painter(target, batch.texture < std::ssize(textures) ? textures[batch.texture] : plain, batch);
        for (int i = batch.first_index; i < batch.first_index + batch.index_count; i += 3) {
            const auto corner = [&](int offset) { return &list.vertices[list.indices[i + offset]]; };
            const std::array corners{corner(0), corner(1), corner(2)};
            if (std::ranges::all_of(corners, is_finite)) painter.triangle(*corners[0], *corners[1], *corners[2]);
        }
    }
}

} // namespace garrison
