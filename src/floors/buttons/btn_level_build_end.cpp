#include "floors/buttons/btn_level_build_end.h"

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
#include "foundation/widgets/progress_bar.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double icon_share = 0.8;
constexpr double bar_height = 36;

} // namespace

BtnLevelBuildEnd::BtnLevelBuildEnd(BunkerLevel& floor) : FloorButton(floor, sprite::btn_medium) {
    frame = medium_frame::gold;
}

bool BtnLevelBuildEnd::press_rule(bool family_allows) const { return family_allows && !globals().tutorial; }

void BtnLevelBuildEnd::on_click() {
    required_premium = premium_inbetween(level_get_coins_finish(floor->building_identifier), floor->build_time,
                                         floor->build_time_remaining());
    offer_finish("popup_end_build", required_premium, {this, &BtnLevelBuildEnd::popup_confirmed});
}

void BtnLevelBuildEnd::popup_confirmed() {
    if (floor->build_time_remaining() > 0) {
        if (!premium_suffices(required_premium)) return;
        premium(-required_premium);
        floor->build_timestamp = now();
    }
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
    const Rect room = floor->box().grown(-padding);
    const Rect bar{room.left + 2 * padding, room.bottom() - bar_height, room.width - 3 * padding, bar_height};
    const double share =
        std::clamp(seconds_between(now(), floor->build_timestamp) / std::max(1, floor->build_time), 0.0, 1.0);
    draw_progress_bar(canvas, bar, 1 - share, {.colour = colour_icon, .label = time_(floor->build_time_remaining())});
}

} // namespace garrison
