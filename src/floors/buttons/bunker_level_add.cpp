/*
 * Places two wide buttons side by side under the last floor and decides when each may be pressed.
 * The shared base recomputes their place, visibility and badge flag at the end of a step, so they
 * follow the floor stack, and drawing only reads that state. The subclasses add a side, a picture,
 * a press rule and a click action.
 */
#include "floors/buttons/bunker_level_add.h"

#include "art/hud.h"
#include "floors/depths.h"
#include "floors/floor_kind.h"
#include "floors/floor_stack.h"
#include "floors/unlocks.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/screens/room_transition.h"

#include <algorithm>

namespace garrison {
namespace {

enum Picture { build_picture, sort_picture };

constexpr Vec2 badge_inset{-44, 20};

bool is_offered(BuildingIdentifier floor) { return level_get_category(floor) != FloorCategory::storage; }

} // namespace

BottomButton::BottomButton(Side side, int picture) : BtnLevel({}, sprite::level_add), side(side) {
    frame = picture;
    depth = floor_depth::button;
    follow_floors();
}

void BottomButton::on_end_step() {
    follow_floors();
    // Storage floors alone raise no badge: at least one unlocked entry must be of another
    // category.
    is_new = std::ranges::any_of(bunker_unlock_get(), is_offered);
    badge.step();
}

void BottomButton::draw_button(Canvas& canvas) const {
    Button::draw_button(canvas);
    const Vec2 corner{box().right(), box().top};
    if (is_new) draw_new_badge(canvas, corner + badge_inset, pop_scale() * badge.value(), alpha);
}

void BottomButton::follow_floors() {
    // Half of width plus padding to each side leaves one padding between the faces: with width 100
    // and padding 10 the centres lie 55 from the middle, so the faces end 5 from it.
    const double aside = (art->width + padding) / 2 * (side == Side::left ? -1 : 1);
    move_to({floor_x() + floor_width / 2 + aside, floor_y(level_count()) + 2 * padding + art->height / 2});
    visible = globals().current_view == BunkerView::floors;
}

BunkerLevelAdd::BunkerLevelAdd() : BottomButton(Side::left, build_picture) {}

// During the tutorial the family's verdict is ignored and the tutorial's progress alone decides.
bool BunkerLevelAdd::press_rule(bool family_allows) const {
    const GameGlobals& state = globals();
    if (!state.tutorial) return family_allows;
    if (state.tutorial_inbetween) return state.tutorial_step_enabled && tutorial_intro_step() == 1;
    return tutorial_awaits(TutorialStep::add_floor);
}

void BunkerLevelAdd::on_click() {
    tutorial_trigger();
    tutorial_trigger_in_between();
    show_view(BunkerView::add_overview);
}

BunkerLevelSort::BunkerLevelSort() : BottomButton(Side::right, sort_picture) {}

bool BunkerLevelSort::press_rule(bool family_allows) const { return family_allows && !globals().tutorial; }

void BunkerLevelSort::on_click() { room_transition(TransitionName::sort); }

} // namespace garrison
