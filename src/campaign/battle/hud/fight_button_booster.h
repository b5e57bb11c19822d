#pragma once

#include "campaign/battle/battle.h"
#include "campaign/battle/hud/battle_button.h"
#include "foundation/motion/pulse.h"
#include "foundation/vocabulary/boosters.h"

namespace garrison {

class FightUiBoosterExtension;

/// The button of one kind of booster. A tap opens the grade picker, or starts the grade chosen there; holding it
/// forgets that choice.
class FightButtonBooster final : public BattleButton {
public:
    FightButtonBooster(Vec2 position, Battle& battle, BoosterKind kind);

    const BoosterKind booster_type;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void on_hold() override;
    void on_step() override;
    void draw_button(Canvas& canvas) const override;

    std::optional<BoosterId>& current_booster_id() const;
    bool other_picker_open() const;
    void fight_show_booster();

    Ref<Battle> battle;
    Ref<FightUiBoosterExtension> picker;
    bool in_stock = false;      ///< Any grade of its kind is owned.
    bool can_be_pressed = true; ///< No grade is chosen, or the chosen one is owned.
    Pulse wobble{.from = 0.9,
                 .to = 0.75,
                 .leg = frames(1.25),
                 .grow = EasingCurve::elastic_in,
                 .shrink = EasingCurve::elastic_out};
};

} // namespace garrison
