/*
 * A press decides whether an aim begins, and the next release hands the pointer's place to the
 * battle.
 */
#include "campaign/battle/hud/fight_aim.h"

#include "campaign/battle/field/entity.h"
#include "campaign/battle/hud/fight_drag.h"
#include "engine/world.h"
#include "foundation/buttons/button.h"

#include <utility>

namespace garrison {

void FightAim::on_press_anywhere() {
    const bool on_button =
        first<Button>([](const Button& button) { return button.visible && mouse_hit_object(button); });
    // Set afresh by every press, so a press that fails a condition also clears an older aim.
    pressed = battle->can_aim() && pointer_on_field() && !on_button && shape_at<Entity>(pointer());
}

void FightAim::on_release_anywhere() {
    if (std::exchange(pressed, false)) battle->aim(pointer());
}

} // namespace garrison
