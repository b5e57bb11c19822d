#pragma once

#include "campaign/battle/battle.h"

namespace garrison {

/// Aims the centre tower by hand: a press on a unit, and a release where the rockets are to go.
class FightAim final : public Actor {
public:
    explicit FightAim(Battle& battle) : battle(battle) { visible = false; }

private:
    void on_press_anywhere() override;
    void on_release_anywhere() override;

    Ref<Battle> battle;
    bool pressed = false;
};

} // namespace garrison
