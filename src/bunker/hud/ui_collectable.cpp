/*
 * Points with an arrow up or down to floors further off that have something to collect, and
 * scrolls there on a press. `on_end_step` searches the floors afresh and stores a target for
 * either direction. The press and the drawing both go by those targets, so an empty one means no
 * arrow and no reaction.
 */
#include "bunker/hud/ui_collectable.h"

#include "art/bunker.h"
#include "art/ui.h"
#include "bunker/floor_window.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/sound/sound.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"

namespace garrison {
namespace {

constexpr double arrow_inset = 64;
constexpr double arrow_flare = 16; ///< How much wider than high an arrow is.
constexpr Vec2 outline_growth{14, 11};
constexpr double outline_lead = 2.5;
constexpr double across_gap = 20; ///< Reaches the next floor from anywhere between two.

/// The middle of what the status bar leaves of the display.
double visible_middle() { return view_centre().y + sprite::statusbar_bg.height / 2; }

bool has_something_to_collect(const BunkerLevel& floor) {
    // Ready slots on a supply floor don't count here, while rent does on any floor.
    return floor.rent_collected != 0 || (floor.building_category() != FloorCategory::supply && floor.has_ready_slot());
}

} // namespace

UiCollectable::UiCollectable() : Actor({column_left() + sprite::lift.width / 2, 0}) { depth = layer::hud; }

void UiCollectable::on_press_anywhere() {
    if (popup_open() || globals().tutorial) return;
    const int direction = pointer().y < visible_middle() ? -1 : 1;
    const std::optional<int> target = direction < 0 ? available_up_level : available_bottom_level;
    // The arrow takes presses within a circle whose radius is the mean of its width and height, so
    // the reach pulses along: 56 by 40 gives 48.
    if (!target || distance(pointer(), arrow_centre(direction)) > (arrow_size().x + arrow_size().y) / 2) return;
    show_level(*target);
    play_sound(SoundId::collect_arrow, 2);
}

void UiCollectable::on_end_step() {
    pulse.step();
    y = visible_middle();
    available_up_level = available_bottom_level = std::nullopt;
    const std::optional<int> middle = floor_number_at(y, y + across_gap);
    if (!middle || globals().current_view != BunkerView::floors) return;
    for (const auto& floor : levels()) {
        if (!has_something_to_collect(*floor)) continue;
        // Floors near the middle get no arrow: with floor 10 there, 9 to 12 are left out, and only
        // floors up to 8 or from 13 on count.
        if (floor->my_floor_number < *middle - 1) available_up_level = floor->my_floor_number;
        if (floor->my_floor_number > *middle + 2) available_bottom_level = floor->my_floor_number;
    }
}

void UiCollectable::on_draw_end(Canvas& canvas) const {
    if (available_up_level) draw_arrow(canvas, -1);
    if (available_bottom_level) draw_arrow(canvas, 1);
}

Vec2 UiCollectable::arrow_centre(int direction) const {
    // Puts either arrow's centre 64 from the edge of the space under the status bar: for a free
    // height of 900 that is 450 - 64 = 386 from its middle.
    const double reach = (screen_height - sprite::statusbar_bg.height) / 2 - arrow_inset;
    return {x, visible_middle() + direction * reach};
}

Vec2 UiCollectable::arrow_size() const {
    const double arrow_h = sprite::btn_medium.height / 2;
    return Vec2{arrow_h + arrow_flare, arrow_h} * pulse.value();
}

void UiCollectable::draw_arrow(Canvas& canvas, int direction) const {
    const Vec2 centre = arrow_centre(direction);
    const Vec2 size = arrow_size();
    const double turn = direction < 0 ? 0 : 180;
    const Vec2 outline = size + outline_growth;
    // The larger triangle goes first, so that the green one covers its inside and leaves a rim.
    draw_ttriangle(canvas, centre + Vec2{0, outline_lead * direction}, outline.x, outline.y, turn);
    draw_ttriangle(canvas, centre, size.x, size.y, turn, {.colour = col_green});
}

} // namespace garrison
