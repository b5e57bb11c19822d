/*
 * Runs one kind of booster from a button whose chosen grade is kept by the battle's booster
 * handler, not here. Every step refreshes two flags from the stock, and the press rule and the
 * drawing then read those. A tap starts the chosen grade if there is one; otherwise it closes the
 * button's own picker or opens a new one.
 */
#include "campaign/battle/hud/fight_button_booster.h"

#include "art/battle.h"
#include "art/icons.h"
#include "campaign/battle/booster_inventory.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/hud/fight_ui_booster_extension.h"

namespace garrison {
namespace {

constexpr int unusable_frame = 1;
constexpr double icon_scale = 0.8;
constexpr Vec2 grade_offset{28, 26};
constexpr double grade_scale = 0.75;

} // namespace

FightButtonBooster::FightButtonBooster(Vec2 position, Battle& battle, BoosterKind kind)
    : BattleButton(position, sprite::fight_btn_booster), booster_type(kind), battle(battle) {}

// Returns a reference into the handler, so a reset through it clears the choice for all who read
// it there.
std::optional<BoosterId>& FightButtonBooster::current_booster_id() const {
    return battle->boosters().current_booster_id[booster_type];
}

// The button's own picker does not count, so a second tap can still reach the button and close it.
bool FightButtonBooster::other_picker_open() const { return !picker && exists<FightUiBoosterExtension>(); }

bool FightButtonBooster::press_rule(bool /*family_allows*/) const {
    if (globals().tutorial || !globals().game_running || other_picker_open()) return false;
    // Refused when the chosen grade is used up, no other of the kind is owned and the booster
    // still runs, as after starting the last one.
    return can_be_pressed || in_stock || !battle->boosters().is_active(booster_type);
}

void FightButtonBooster::on_click() {
    if (!globals().game_running) return;
    // The choice is tested first: while a grade is chosen, a tap does not touch the picker.
    if (current_booster_id()) {
        battle->boosters().booster_activate(*current_booster_id());
    } else if (picker) {
        picker->close();
    } else {
        fight_show_booster();
    }
}

void FightButtonBooster::on_hold() {
    if (globals().game_running) fight_show_booster();
}

void FightButtonBooster::fight_show_booster() {
    // The choice is dropped even if a picker is already open and no new one is made.
    current_booster_id().reset();
    if (!exists<FightUiBoosterExtension>()) picker = create<FightUiBoosterExtension>(*battle, booster_type);
}

void FightButtonBooster::on_step() {
    in_stock = has_booster(booster_type);
    // The test for a missing choice must come first, as the stock lookup reads the chosen id.
    can_be_pressed = !current_booster_id() || booster_stock(*current_booster_id()) > 0;
    if (in_stock) {
        wobble.step();
    } else {
        // Back to the start, so that the wobble begins afresh when stock returns.
        wobble.reset();
    }
}

void FightButtonBooster::draw_button(Canvas& canvas) const {
    const double swell = in_stock ? wobble.value() : 1;
    const double size = swell * pop_scale();
    const bool lit = (can_be_pressed || battle->boosters().is_active(booster_type)) && !other_picker_open();
    draw_face(canvas, lit ? 0 : unusable_frame, {}, swell);
    canvas.sprite(sprite::fight_booster, position(),
                  {.frame = booster_icon_frame(booster_type), .scale = icon_scale * size});
    draw_shade(canvas, battle->boosters().share_left(booster_type), swell);
    // The grade badge needs a chosen grade that is still owned.
    if (!current_booster_id() || !can_be_pressed) return;
    canvas.sprite(sprite::booster_grade, position() + grade_offset * size,
                  {.frame = grade_of(*current_booster_id()) - 1, .scale = grade_scale});
}

} // namespace garrison
