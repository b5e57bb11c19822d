#pragma once

#include "campaign/battle/field/combatant.h"
#include "foundation/motion/tween.h"

namespace garrison {

enum class BulletKind {
    player,
    alien,
    special, ///< The player's, while the fire-power booster runs.
};

/// A unit's shot. It cannot miss: it follows shooter and target, and deals its damage when it arrives.
class FightBullet final : public BattleActor {
public:
    /// `muzzle` is where it starts, seen from the shooter.
    FightBullet(BulletKind kind, Combatant& shooter, Vec2 muzzle, Combatant& target, double force);

    /// Shows its impact where it is and ends it, without harm to anyone.
    void burst();

    const BulletKind kind;

private:
    void on_battle_step() override;

    Ref<Combatant> shooter;
    Ref<Combatant> target;
    Vec2 muzzle;
    double my_force;
    PointTween flight;
};

} // namespace garrison
