/*
 * Draws one floor's icon in the fold-out column and scrolls to that floor on a tap. `lay_out` must
 * be called again whenever the display scrolls, since it refreshes the place, the block membership
 * and the frame that `on_draw_end` goes by.
 */
#include "bunker/hud/navigation_level.h"

#include "art/icons.h"
#include "bunker/floor_window.h"
#include "floors/bunker_level.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

/// Dims the entries of floors that the selected officer cannot take, or that lie outside the framed block.
constexpr double dimmed_shade = 0.6;
// Listed in the enum's order, which parts from the frames' order after the first 13: identifier 13
// has frame 18, and 16 has frame 13.
constexpr EnumMap<BuildingIdentifier, int> icon_frames{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                       10, 11, 12, 18, 17, 19, 13, 14, 15, 16};
constexpr int welcome_mark_frame = 20;
constexpr double frame_width = 4;

bool takes(const BunkerLevel& floor, const BunkerOfficer& officer) {
    return officer_matches_to_level(officer, floor) && floor.build_finished && !level_is_full(floor, &officer);
}

} // namespace

BunkerUiNavigationLevel::BunkerUiNavigationLevel(BunkerLevel& level, int row)
    : Actor({}, sprite::ui_navigation), Pressable(*this, ButtonFamily::none),
      level(level), slide{.to = (row + 0.5) * height(), .length = frames(0.15), .curve = EasingCurve::back_out} {
    frame = icon_frames[level.building_identifier];
}

void BunkerUiNavigationLevel::lay_out(Vec2 column_top, FloorSpan page) {
    move_to(column_top + Vec2{0, slide.value()});
    in_block = level_navigation_sub_is_in_active_block(page);
    // Must follow the block test, which sets `framed_rows`. The entry with the frame gets a depth
    // of its own, as its frame reaches over the rows below.
    depth = layer::hud - (framed_rows > 0 ? 2 : 1);
}

bool BunkerUiNavigationLevel::level_navigation_sub_is_in_active_block(FloorSpan page) {
    const std::optional<int> middle = middle_floor_number();
    const FloorSpan block = middle ? active_block(page, *middle) : FloorSpan{};
    // Of a block from 28 up to 33, only floor 28 gets the 5 rows. An empty block starts at 0 and
    // so matches floor 0, but its size of 0 leaves that floor without a frame.
    framed_rows = block.first == level->my_floor_number ? block.size() : 0;
    return block.contains(level->my_floor_number);
}

bool BunkerUiNavigationLevel::press_rule(bool /*family_allows*/) const { return !popup_open(); }

void BunkerUiNavigationLevel::on_click() { show_level(level->my_floor_number); }

void BunkerUiNavigationLevel::on_draw_end(Canvas& canvas) const {
    const BunkerOfficer* traveller = officer_active();
    canvas.sprite(*art, position(), look());
    // A selected officer overrides the block: entries are then marked or dimmed by whether the
    // floor takes the officer.
    if (traveller && takes(*level, *traveller)) {
        canvas.sprite(*art, position(), {.frame = welcome_mark_frame});
    } else if (traveller || !in_block) {
        canvas.sprite(*art, position(), {.frame = look().frame, .tint = black, .alpha = dimmed_shade});
    }
    if (pressed) canvas.sprite(*art, position(), pressed_look(look()));
    if (framed_rows > 0) {
        draw_rectangle_border(canvas, {box().left, box().top, width(), framed_rows * height()}, frame_width, col_green);
    }
}

} // namespace garrison
