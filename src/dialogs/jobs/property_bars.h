#pragma once

#include "engine/canvas.h"
#include "floors/slots/research_factors.h"

namespace garrison {

/// Writes the property's name at the left margin of a row, level with its bars. Returns the room that is left for
/// those.
Rect draw_property_label(Canvas& canvas, UnitProperty property, Vec2 row_left);

} // namespace garrison
