#include "campaign/battle/hud/fight_drag.h"

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/fight_bunker.h"
#include "foundation/ports/tutorial_port.h"

#include <algorithm>
#include <utility>

namespace garrison {
namespace {

constexpr double drag_speed = 1.5;
constexpr double near_enough = 5;
constexpr double highest_view = battlefield::view_at(FightParty::alien);
constexpr double lowest_view = battlefield::view_at(FightParty::player);

/// Keeps to whole units, so that the floor's pieces join without a seam.
void scroll_by(double distance) {
    world().view_top = std::clamp(std::round(view_top() + distance), highest_view, lowest_view);
}

} // namespace

void FightDrag::move_to_bunker(FightBunker& bunker) {
    loser = bunker;
    pan_speed = {
        .to = battlefield::view_at(bunker.my_party) - view_top(), .length = frames(5), .curve = EasingCurve::cubic_out};
}

void FightDrag::on_step() {
    BattleActor::on_step();
    if (!globals().game_running) drag.stop();
    if (loser) pan();
}

void FightDrag::on_battle_step() {
    scroll_by(-drag.step(pointer_on_field()) * drag_speed);
    if (view_top() == highest_view && globals().tutorial && globals().tutorial_step == TutorialStep::drag_battlefield) {
        tutorial_trigger();
    }
}

void FightDrag::pan() {
    pan_speed.step();
    scroll_by(pan_speed.value());
    if (std::abs(battlefield::view_at(loser->my_party) - view_top()) < near_enough) std::exchange(loser, {})->explode();
}

bool pointer_on_field() {
    using namespace battlefield;
    const double y = input().display_position().y;
    return y >= top_bar_height + divider_height && y <= screen_height - bottom_bar_height - divider_height;
}

} // namespace garrison
