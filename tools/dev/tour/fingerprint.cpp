#include "dev/tour/fingerprint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace garrison {
namespace {

constexpr int cell_size = 64;
constexpr int page_side = 4096;
/// Positions count in quarters of a unit, so that a move of 2 units changes them by 8.
constexpr double position_step = 0.25;
/// A scale or turn changes a 100-unit sprite's far edge by about this many units a step.
constexpr double axis_step = 1.0 / 512;
/// How near a piece's corner lies to the edge of its picture to be on it.
constexpr double on_edge = 0.02;

class Hash {
public:
    void add(std::int64_t word) {
        // The finaliser of splitmix64 over each word, chained.
        std::uint64_t z = state ^ (static_cast<std::uint64_t>(word) + 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
        state = z ^ (z >> 31U);
    }
    void add(double value, double step) { add(static_cast<std::int64_t>(std::llround(value / step))); }
    void add(Vec2 point, double step) {
        add(point.x, step);
        add(point.y, step);
    }
    std::uint64_t value() const { return state; }

private:
    std::uint64_t state = 0x6a09e667f3bcc908ULL;
};

Vec2 position_of(const Vertex& vertex) { return {vertex.x, vertex.y}; }
Vec2 texel_of(const Vertex& vertex) { return {vertex.u, vertex.v}; }

/// Where a texel of the picture lies in its sprite's own units, measured from the sprite's origin.
Vec2 local_of(const Image& image, Vec2 texel) {
    return {image.area.left + (texel.x - image.texels.left) * image.area.width / image.texels.width,
            image.area.top + (texel.y - image.texels.top) * image.area.height / image.texels.height};
}

/// A coordinate of a piece's corner. On the edge of its picture it counts as that edge alone: where the edge lies
/// depends on how the picture's empty margins were trimmed, which depends on its pixels.
void add_coordinate(Hash& hash, double value, double low, double high) {
    if (std::abs(value - low) < on_edge) {
        hash.add(-1'000'001);
    } else if (std::abs(value - high) < on_edge) {
        hash.add(-1'000'002);
    } else {
        hash.add(value, position_step);
    }
}

/// A triangle of baked art: its source, the map from its sprite's units onto the display, and its corners in those
/// units. Returns false for one too thin to have such a map.
bool add_baked(Hash& hash, const BakedImage& baked, const std::array<const Vertex*, 3>& triangle) {
    const Image& image = *baked.image;
    std::array<Vec2, 3> local;
    for (std::size_t i = 0; i < 3; ++i) local[i] = local_of(image, texel_of(*triangle[i]));
    const Vec2 a = local[1] - local[0];
    const Vec2 b = local[2] - local[0];
    const double determinant = a.x * b.y - a.y * b.x;
    if (std::abs(determinant) < 1e-6) return false;
    const Vec2 p = position_of(*triangle[1]) - position_of(*triangle[0]);
    const Vec2 q = position_of(*triangle[2]) - position_of(*triangle[0]);
    // The axes: where the units (1, 0) and (0, 1) of the sprite go.
    const Vec2 x_axis{(p.x * b.y - q.x * a.y) / determinant, (p.y * b.y - q.y * a.y) / determinant};
    const Vec2 y_axis{(q.x * a.x - p.x * b.x) / determinant, (q.y * a.x - p.y * b.x) / determinant};
    const Vec2 origin = position_of(*triangle[0]) - x_axis * local[0].x - y_axis * local[0].y;

    hash.add(static_cast<std::int64_t>(baked.source));
    hash.add(x_axis, axis_step);
    hash.add(y_axis, axis_step);
    hash.add(origin, position_step);
    for (const Vec2 corner : local) {
        add_coordinate(hash, corner.x, image.area.left, image.area.right());
        add_coordinate(hash, corner.y, image.area.top, image.area.bottom());
    }
    return true;
}

} // namespace

Fingerprinter::Fingerprinter(std::span<const BakedImage> images, int atlas_pages)
    : images(images), atlas_pages(atlas_pages), columns(page_side / cell_size) {
    cells.resize(static_cast<std::size_t>(atlas_pages));
    for (auto& page : cells) page.resize(static_cast<std::size_t>(columns) * columns);
    for (const BakedImage& baked : images) {
        const Image& image = *baked.image;
        if (image.texture < 0 || image.texture >= atlas_pages || image.texels.width <= 0) continue;
        const auto cell = [](double texel) {
            return static_cast<std::size_t>(
                std::clamp(static_cast<int>(texel) / cell_size, 0, page_side / cell_size - 1));
        };
        auto& page = cells[static_cast<std::size_t>(image.texture)];
        for (std::size_t row = cell(image.texels.top); row <= cell(image.texels.bottom()); ++row) {
            for (std::size_t column = cell(image.texels.left); column <= cell(image.texels.right()); ++column)
                page[row * static_cast<std::size_t>(columns) + column].push_back(&baked);
        }
    }
}

const BakedImage* Fingerprinter::image_at(TextureId texture, Vec2 texel) const {
    if (texel.x < 0 || texel.y < 0 || texel.x >= page_side || texel.y >= page_side) return nullptr;
    const auto row = static_cast<std::size_t>(texel.y) / cell_size;
    const auto column = static_cast<std::size_t>(texel.x) / cell_size;
    const auto& cell = cells[static_cast<std::size_t>(texture)][row * static_cast<std::size_t>(columns) + column];
    const auto found =
        std::ranges::find_if(cell, [texel](const BakedImage* baked) { return baked->image->texels.contains(texel); });
    return found == cell.end() ? nullptr : *found;
}

std::uint64_t Fingerprinter::operator()(const DrawList& picture) const {
    Hash hash;
    // The blend and clip count where they change, not where a batch begins: a batch also ends at a change of page.
    std::optional<Blend> blend;
    std::optional<std::optional<Rect>> clip;
    for (const DrawList::Batch& batch : picture.batches) {
        if (blend != batch.blend) {
            blend = batch.blend;
            hash.add(1'000'000 + static_cast<int>(batch.blend));
        }
        if (clip != batch.clip) {
            clip = batch.clip;
            hash.add(2'000'000);
            if (batch.clip) {
                hash.add({batch.clip->left, batch.clip->top}, position_step);
                hash.add({batch.clip->right(), batch.clip->bottom()}, position_step);
            }
        }
        const bool baked = batch.texture >= 0 && batch.texture < atlas_pages;
        for (int index = batch.first_index; index + 2 < batch.first_index + batch.index_count; index += 3) {
            const std::array<const Vertex*, 3> triangle{&picture.vertices[picture.indices[index]],
                                                        &picture.vertices[picture.indices[index + 1]],
                                                        &picture.vertices[picture.indices[index + 2]]};
            for (const Vertex* vertex : triangle) {
                hash.add(static_cast<std::int64_t>(vertex->red) << 24U | vertex->green << 16U | vertex->blue << 8U |
                         vertex->alpha);
            }
            const Vec2 middle = (texel_of(*triangle[0]) + texel_of(*triangle[1]) + texel_of(*triangle[2])) * (1.0 / 3);
            const BakedImage* image = baked ? image_at(batch.texture, middle) : nullptr;
            if (image && add_baked(hash, *image, triangle)) continue;
            // A shape on the white texel, a sliver, or a picture from outside: its corners and texels as they are.
            hash.add(baked ? -1 : batch.texture - atlas_pages);
            for (const Vertex* vertex : triangle) {
                hash.add(position_of(*vertex), position_step);
                hash.add(texel_of(*vertex), position_step);
            }
        }
    }
    return hash.value();
}

std::string Fingerprinter::text_of(std::uint64_t fingerprint) {
    char text[17];
    std::snprintf(text, sizeof text, "%012llx", static_cast<unsigned long long>(fingerprint >> 16U));
    return text;
}

} // namespace garrison
