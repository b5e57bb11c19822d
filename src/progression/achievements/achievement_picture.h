#pragma once

#include "engine/canvas.h"
#include "foundation/vocabulary/progress.h"

namespace garrison {

/// Draws what stands for that kind of achievement, in a lit box.
void draw_achievement_picture(Canvas& canvas, AchievementType type, Rect area);

} // namespace garrison
