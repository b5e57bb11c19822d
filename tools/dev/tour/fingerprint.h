#pragma once

#include "art/lookup.h"
#include "engine/draw_list.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace garrison {

/// What a player sees of a display, as one number, taken from its triangles rather than its pixels: where each lies
/// to a quarter of a unit, its colours, blend and clip, and for baked art the hash of its source and where its art is
/// placed. Nothing in it depends on how the libraries rendered the art on this processor, on where the art was packed,
/// nor on how the triangles were batched.
class Fingerprinter {
public:
    /// Art on pages from `atlas_pages` on was loaded at run time, and is known by its texels.
    Fingerprinter(std::span<const BakedImage> images, int atlas_pages);

    std::uint64_t operator()(const DrawList& picture) const;

    /// The short form that the approvals keep: twelve hexadecimal digits.
    static std::string text_of(std::uint64_t fingerprint);

private:
    /// The baked picture whose texels hold the point, if any.
    const BakedImage* image_at(TextureId texture, Vec2 texel) const;

    std::span<const BakedImage> images;
    int atlas_pages;
    /// For each page, a grid of cells, each listing the pictures that reach into it.
    std::vector<std::vector<std::vector<const BakedImage*>>> cells;
    int columns = 0;
};

} // namespace garrison
