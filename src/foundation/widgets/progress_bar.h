#pragma once

#include "engine/canvas.h"
#include "foundation/layout.h"

namespace garrison {

struct BarStyle {
    Colour colour = col_green;
    double alpha = 1;
    std::string_view label{}; ///< Written over its middle.
};

/// A bar of any size, filled from the left to `share`, which is held between 0 and 1.
void draw_progress_bar(Canvas& canvas, Rect area, double share, const BarStyle& style = {});
/// Only the fill, to lay a second share over a bar.
void draw_progress_fill(Canvas& canvas, Rect area, double share, const BarStyle& style = {});

} // namespace garrison
