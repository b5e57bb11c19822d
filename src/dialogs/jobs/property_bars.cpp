/*
 * Lays out one property line of a job's row: icon and name on the left, and on the right the
 * rectangle that the caller fills with bars.
 */
#include "dialogs/jobs/property_bars.h"

#include "art/icons.h"
#include "dialogs/frame/row_drawing.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double bars_left = 218;
constexpr double bar_height = 26;

} // namespace

Rect draw_property_label(Canvas& canvas, UnitProperty property, Vec2 row_left) {
    const bool health = property == UnitProperty::health;
    draw_row_value(canvas, sprite::icon_stats, health ? stat_frame::health : stat_frame::force,
                   lang(health ? "ui_health" : "ui_force"), row_left + Vec2{row_margin, 0},
                   bars_left - row_margin - padding);
    // The bars' room is centred on the line, 13 above and 13 below it, and ends at the right
    // margin. The label's width stops one `padding` before it.
    return {row_left.x + bars_left, row_left.y - bar_height / 2, column_width - row_margin - bars_left, bar_height};
}

} // namespace garrison
