#pragma once

#include "campaign/battle/hud/fight_button.h"

namespace garrison {

/// The three grades of a lane, fanned out above its deploy button. It stays until one is picked.
class FightGradePicker final : public Actor {
public:
    FightGradePicker(const FightButton& button, Battle& battle);
};

/// One grade in the picker.
class FightButtonExtend final : public Btn {
public:
    FightButtonExtend(const FightButton& button, Battle& battle, int grade);

    const UnitName my_name;

private:
    bool press_rule(bool /*family_allows*/) const override { return globals().game_running && can_produce(); }
    void on_click() override;
    void on_end_step() override;
    void draw_button(Canvas& canvas) const override;

    bool can_produce() const { return battle->spawn[my_name] > 0; }

    Ref<const FightButton> my_parent;
    Ref<Battle> battle;
    double cost;
    Vec2 offset; ///< From the deploy button.
};

} // namespace garrison
