#pragma once

#include "campaign/battle/battle_actor.h"
#include "campaign/battle/fight_party.h"
#include "foundation/motion/tween.h"

namespace garrison {

class FightBunker;

/// Scrolls the view between the two bunkers: under the player's finger, and at the end to the one that has fallen.
class FightDrag final : public BattleActor {
public:
    FightDrag() { visible = false; }

    /// Shows that party's bunker at once.
    void fight_snap_to_bunker(FightParty party);
    /// Pans to the bunker and has it explode on arrival.
    void fight_move_to_bunker(FightBunker& bunker);

private:
    void on_press_anywhere() override;
    void on_release_anywhere() override;
    void on_step() override;
    void on_battle_step() override;

    /// How far the field moves down in this frame.
    double follow_finger();
    void pan();

    std::optional<double> drag_time; ///< When the finger took hold, while it holds.
    double drag_y = 0;               ///< Trails the finger.
    double drag_release_amount = 0;  ///< What is left of the glide.
    Ref<FightBunker> loser;
    Tween pan_speed;
};

/// Whether the pointer is on the field, between the two bars.
bool pointer_on_field();

} // namespace garrison
