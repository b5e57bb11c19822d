#pragma once

#include "engine/canvas.h"
#include "foundation/layout.h"
#include "foundation/vocabulary/floors.h"
#include "foundation/vocabulary/resources.h"

// The pieces that the dialogs' rows are made of. A line is placed by the middle of its left end.

namespace garrison {

/// What a row keeps clear at its left and right edges.
inline constexpr double row_margin = 28;
/// The size of a row's labelled button.
inline constexpr Vec2 row_button_size{220, 76};

/// The frames of `sprite::icon_stats`.
namespace stat_frame {
inline constexpr int health = 0, force = 1, speed = 2;
} // namespace stat_frame

/// A category's frame of `sprite::ui_category_strip` and `sprite::floor_categories`.
int category_frame(FloorCategory category);
/// The colour in which a category's name is written and its icons are tinted.
Colour category_colour(FloorCategory category);

void draw_row_title(Canvas& canvas, std::string_view title, Vec2 left, double max_width);
/// A small, muted line.
void draw_row_note(Canvas& canvas, std::string_view note, Vec2 left, double max_width);
/// An icon with a value beside it.
void draw_row_value(Canvas& canvas, const Sprite& icon, int frame, std::string_view value, Vec2 left, double max_width);
void draw_row_price(Canvas& canvas, Price price, Vec2 left, double max_width);
/// A clock and a duration. `swell` scales the text.
void draw_row_time(Canvas& canvas, std::string_view time, Vec2 left, double max_width, double swell = 1);

/// A figure as tall as fits, standing in the area.
void draw_figure(Canvas& canvas, const Skeleton& figure, Rect area);
/// A lit box with the picture of a unit, a supply item, a resource, a trade or an agent.
void draw_item_box(Canvas& canvas, std::string_view name, Rect area);

} // namespace garrison
