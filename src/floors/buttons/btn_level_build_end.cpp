/*
 * Shows the time left on an unfinished floor and offers to end the construction for premium. A
 * click sets the price from the time left at that moment and keeps it for the answer. Confirming
 * does not complete the floor directly: it moves the end time to now and leaves the rest to
 * `level_process_build`, so a paid completion takes the same path as an ordinary one.
 */
#include "floors/buttons/btn_level_build_end.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "floors/building.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/floor_queries.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/text/durations.h"
#include "foundation/widgets/drawing.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double icon_share = 0.8;
// The band of remaining time along the floor's bottom: a shade, and over it a darker one as long as the time left.
constexpr double bar_height = 46;
constexpr double band_alpha = 0.4;
// Painted over the shade, so the two add up: where both lie, 1 - 0.6 * 0.5 = 0.7 of the room is
// covered.
constexpr double remaining_alpha = 0.5;
constexpr double label_scale = 0.7;
constexpr double label_lift = 4;

} // namespace

BtnLevelBuildEnd::BtnLevelBuildEnd(BunkerLevel& floor) : FloorButton(floor, sprite::btn_medium) {
    frame = medium_frame::gold;
}

// The tutorial waits the construction out, so no offer can be opened then; `draw_button` leaves
// out the plate and icon to match, but keeps the band.
bool BtnLevelBuildEnd::press_rule(bool family_allows) const { return family_allows && !globals().tutorial; }

void BtnLevelBuildEnd::on_click() {
    required_premium = premium_inbetween(level_get_coins_finish(floor->building_identifier), floor->build_time,
                                         floor->build_time_remaining());
    offer_finish("popup_end_build", required_premium, {this, &BtnLevelBuildEnd::popup_confirmed});
}

void BtnLevelBuildEnd::popup_confirmed() {
    // Asked again because the construction may have ended while the offer was open. In that case
    // nothing is charged and the floor is simply completed.
    if (floor->build_time_remaining() > 0) {
        if (!premium_suffices(required_premium)) return;
        premium(-required_premium);
        // With the end set to now no time remains, which is what `level_process_build` requires.
        floor->build_timestamp = now();
    }
    // Must stay the last statement: completing the floor refreshes its buttons, and that destroys
    // this one.
    level_process_build(*floor);
}

void BtnLevelBuildEnd::draw_button(Canvas& canvas) const {
    draw_progress(canvas);
    if (globals().tutorial) return;
    Button::draw_button(canvas);
    const double side = icon_share * art->width * pop_scale();
    draw_fitted(canvas, sprite::icon_speed_up, Rect::centred(position(), side, side));
}

void BtnLevelBuildEnd::draw_progress(Canvas& canvas) const {
    const int remaining = floor->build_time_remaining();
    if (remaining <= 0) return;
    const Rect room = floor->box();
    const Rect bar{room.left + padding, room.bottom() - bar_height, room.width - 2 * padding, bar_height};
    // Taken from the clock rather than the whole seconds, so that it shrinks smoothly between them.
    const double share =
        std::clamp(seconds_between(now(), floor->build_timestamp) / std::max(1, floor->build_time), 0.0, 1.0);
    // With 30 of 120 seconds left the share is 0.25, so the darker band covers the left quarter
    // and shrinks towards the left edge. A build time of 0 is divided as 1, and the clamp keeps
    // the band within the bar if the clock and the record disagree.
    canvas.rect(bar, black, band_alpha);
    canvas.rect({bar.left, bar.top, share * bar.width, bar.height}, black, remaining_alpha);
    canvas.text(time_(remaining), {bar.centre().x, bar.bottom() - label_lift}, font::bunker_header,
                {.valign = VAlign::bottom, .scale = label_scale});
}

} // namespace garrison
