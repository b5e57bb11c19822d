#pragma once

#include "campaign/battle/battle_actor.h"

namespace garrison {

/// The floor of the battlefield and the cliffs beside it. It darkens the field while the battle stands still.
class FightGround final : public BattleActor {
public:
    FightGround();

private:
    void on_step() override;
    void on_pre_draw(Canvas& canvas) const override;
    void on_draw(Canvas& canvas) const override;

    double veil = 0;
    Ref<Actor> cliffs;
};

} // namespace garrison
