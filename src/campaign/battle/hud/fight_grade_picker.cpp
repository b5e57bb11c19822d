/*
 * Fans the grades of a deploy button out in two moves: each choice first rises above the button,
 * then slides sideways to its place. A click hands the grade to the lane of its unit type and
 * destroys the picker. The choices keep their offset from the button and add it to the button's
 * position every frame, so they go where it goes.
 */
#include "campaign/battle/hud/fight_grade_picker.h"

#include "art/battle.h"
#include "campaign/battle/field/fight_lane.h"
#include "foundation/layout.h"

namespace garrison {
namespace {

constexpr double choice_spacing = 142;
constexpr double rise = 120;
constexpr int empty_frame = 1;

bool slide(double& value, double goal) { return approach(value, goal, 0.5, 2); }

} // namespace

FightGradePicker::FightGradePicker(const FightButton& button, Battle& battle) {
    for (int grade = 1; grade <= grade_count; ++grade) create_child<FightButtonExtend>(*this, button, battle, grade);
}

FightButtonExtend::FightButtonExtend(const FightButton& button, Battle& battle, int grade)
    : Btn(button.position(), sprite::fight_btn_extend), my_name(unit_of(button.my_type, grade)), my_parent(button),
      battle(battle), cost(fight_emitter_cost(FightParty::player, my_name)) {
    depth = button.depth - 1;
    use_end = true; // On the tray of its button, which is drawn there.
    drawn_on = &sprite::fight_btn_extend_bg;
    if (!can_produce()) frame = empty_frame;
}

void FightButtonExtend::on_click() {
    battle->lane(type_of(my_name)).pick_grade(grade_of(my_name));
    destroy_all<FightGradePicker>();
}

void FightButtonExtend::on_end_step() {
    // The sideways move waits for the rise. Grade 1 gets (1 - 1) * 142 = 0 and stays straight
    // above the button, grade 3 ends 284 to the right.
    if (slide(offset.y, -rise)) slide(offset.x, (grade_of(my_name) - 1) * choice_spacing);
    move_to(my_parent->position() + offset);
}

void FightButtonExtend::draw_button(Canvas& canvas) const {
    Btn::draw_button(canvas);
    draw_wave_offer(canvas, position(), my_name, cost,
                    {.scale = pop_scale(), .alpha = can_produce() ? 1 : unavailable_alpha});
}

} // namespace garrison
