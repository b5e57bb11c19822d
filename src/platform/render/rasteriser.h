#pragma once

#include "engine/draw_list.h"
#include "platform/render/bitmap.h"

namespace garrison {

/// Paints a draw list over `target` as a graphics card would, one pixel to a logical unit, with bilinear sampling.
/// A texture that is not among `textures` is plain white.
void rasterise(const DrawList& list, std::span<const Bitmap> textures, Bitmap& target);

} // namespace garrison
