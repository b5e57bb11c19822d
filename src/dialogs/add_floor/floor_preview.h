#pragma once

#include "engine/canvas.h"
#include "foundation/vocabulary/floors.h"

namespace garrison {

/// A kind's room in a dark frame.
void draw_floor_preview(Canvas& canvas, BuildingIdentifier kind, Rect area);
/// The icon of those who work there, over the preview's left half. Nothing for a kind without workers.
void draw_worker_mark(Canvas& canvas, BuildingIdentifier kind, Rect preview);

} // namespace garrison
