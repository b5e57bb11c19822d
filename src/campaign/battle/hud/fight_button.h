#pragma once

#include "campaign/battle/battle.h"
#include "campaign/battle/hud/battle_button.h"

namespace garrison {

/// A lane's deploy button. A tap sends a wave; holding it opens the grade picker.
class FightButton final : public BattleButton {
public:
    FightButton(Vec2 position, Battle& battle, UnitType type);

    const UnitType my_type;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    bool may_hold() const override;
    void on_hold() override;
    void draw_button(Canvas& canvas) const override;
    /// Open, its tray rises over the bar and the field, and so lies over all that is not drawn in the draw-end pass.
    void on_draw(Canvas& canvas) const override;
    void on_draw_end(Canvas& canvas) const override;

    FightLane& attached_lane() const { return battle->lane(my_type); }

    Ref<Battle> battle;
    Ref<Actor> picker;
};

/// Null outside the battle screen.
FightButton* deploy_button(UnitType type);

/// Draws a unit and the price of its wave on a deploy button or one of its choices.
void draw_wave_offer(Canvas& canvas, Vec2 centre, UnitName name, double cost, const Look& look);

} // namespace garrison
