#pragma once

#include "engine/canvas.h"

namespace garrison {

/// In the order of the frames of `sprite::plate_panel`.
enum class CardLook { normal, highlighted, dark };

/// The raised card that fills a row of a list, leaving a seam to its neighbours.
void draw_list_card(Canvas& canvas, Rect row, CardLook look = CardLook::normal);

} // namespace garrison
