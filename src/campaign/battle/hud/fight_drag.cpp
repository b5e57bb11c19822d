/*
 * Scrolls the view by finger, by the glide after a release, or by a pan to the losing bunker,
 * which explodes when the view arrives. Finger and glide work on battle steps, while the pan hangs
 * on the plain step. A set drag_time means the finger is down, and a set loser means a pan is
 * running.
 */
#include "campaign/battle/hud/fight_drag.h"

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/fight_bunker.h"
#include "engine/runtime.h"
#include "foundation/ports/tutorial_port.h"

#include <algorithm>
#include <utility>

namespace garrison {
namespace {

constexpr double drag_speed = 1.5;
constexpr double drag_delay_ms = 25;
constexpr double smoothing = 0.2;
constexpr double glide = 0.85;
constexpr double slowest_glide = 1;
constexpr double near_enough = 5;
constexpr double highest_view = battlefield::view_at(FightParty::alien);
constexpr double lowest_view = battlefield::view_at(FightParty::player);

/// Keeps to whole units, so that the floor's pieces join without a seam.
void scroll_by(double distance) {
    // Rounding swallows small moves: from 200, a distance of 0.4 leaves the view at 200.
    world().view_top = std::clamp(std::round(view_top() + distance), highest_view, lowest_view);
}

double finger_y() { return input().display_position().y; }

} // namespace

void FightDrag::fight_snap_to_bunker(FightParty party) {
    // Ending the drag and the glide keeps the next step from pulling the view away again.
    drag_time.reset();
    drag_release_amount = 0;
    world().view_top = battlefield::view_at(party);
}

void FightDrag::fight_move_to_bunker(FightBunker& bunker) {
    loser = bunker;
    // The value serves as a distance for each step, not as a place. The steps may add up to more
    // than the whole way, but both bunker views are ends of the scroll range, so the clamp stops
    // the view there.
    pan_speed = {
        .to = battlefield::view_at(bunker.my_party) - view_top(), .length = frames(5), .curve = EasingCurve::cubic_out};
}

void FightDrag::on_press_anywhere() {
    if (!pointer_on_field()) return;
    drag_time = running_ms();
    drag_y = finger_y();
    drag_release_amount = 0;
}

void FightDrag::on_release_anywhere() {
    // A drag across the pause menu must not set the field moving afterwards.
    if (std::exchange(drag_time, {}) && globals().game_running) drag_release_amount = (drag_y - finger_y()) / 2;
}

void FightDrag::on_step() {
    BattleActor::on_step();
    if (loser) pan();
}

void FightDrag::on_battle_step() {
    // The sign is turned because a finger moving down must lower view_top for the field to follow
    // it.
    scroll_by(-follow_finger());
    if (view_top() == highest_view && globals().tutorial && globals().tutorial_step == TutorialStep::drag_battlefield) {
        tutorial_trigger();
    }
}

double FightDrag::follow_finger() {
    // During the first 25 ms this falls through to the glide, which the press has set to 0, so the
    // field rests.
    if (drag_time && running_ms() - *drag_time >= drag_delay_ms) {
        // With the finger 50 ahead, drag_y catches up by 10 and the field moves 15; the next step
        // starts from 40 and moves 12.
        const double way = (finger_y() - drag_y) * smoothing;
        drag_y += way;
        return way * drag_speed;
    }
    const double way = -drag_release_amount;
    drag_release_amount *= glide;
    // Without this cut-off the glide would shrink on and on. From 10 it runs 10, 8.5, 7.2 and so
    // on, and ends after 15 steps.
    if (std::abs(drag_release_amount) < slowest_glide) drag_release_amount = 0;
    return way;
}

void FightDrag::pan() {
    pan_speed.step();
    scroll_by(pan_speed.value());
    if (std::abs(battlefield::view_at(loser->my_party) - view_top()) >= near_enough) return;
    // Emptying loser before the call ends the pan, so the explosion is set off once.
    std::exchange(loser, {})->fight_bunker_explode();
}

bool pointer_on_field() {
    using namespace battlefield;
    // Measured on the display, not in the field, so scrolling does not shift the limits.
    const double y = finger_y();
    return y >= top_bar_height + divider_height && y <= screen_height - bottom_bar_height - divider_height;
}

} // namespace garrison
