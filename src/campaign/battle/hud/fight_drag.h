#pragma once

#include "campaign/battle/battle_actor.h"
#include "foundation/motion/drag.h"
#include "foundation/motion/tween.h"

namespace garrison {

class FightBunker;

/// Scrolls the view between the two bunkers: under the player's finger, and at the end to the one that has fallen.
class FightDrag final : public BattleActor {
public:
    FightDrag() { visible = false; }

    /// Pans to the bunker and has it explode on arrival.
    void move_to_bunker(FightBunker& bunker);

private:
    void on_step() override;
    void on_battle_step() override;

    void pan();

    InertialDrag drag;
    Ref<FightBunker> loser;
    Tween pan_speed;
};

/// Whether the pointer is on the field, between the two bars.
bool pointer_on_field();

} // namespace garrison
