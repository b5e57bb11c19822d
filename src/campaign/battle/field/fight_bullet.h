#pragma once

#include "campaign/battle/field/combatant.h"
#include "foundation/motion/tween.h"

namespace garrison {

enum class BulletKind {
    player,
    alien,
    special, ///< The player's, while the fire-power booster runs.
};

/// Who fires at whom, and how hard.
struct Shot {
    Combatant& shooter;
    Combatant& target;
    double force = 0;
    Vec2 muzzle{}; ///< Where it starts, seen from the shooter.
};

/// A unit's shot. It cannot miss: it follows shooter and target, and deals its damage when it arrives.
class FightBullet : public BattleActor {
public:
    /// Shows its impact where it is and ends it, without harm to anyone.
    void burst();

protected:
    FightBullet(const Shot& shot, const Sprite& sprite);

    virtual void show_impact(double size) const;

private:
    void on_battle_step() override;

    Ref<Combatant> shooter;
    Ref<Combatant> target;
    Vec2 muzzle;
    double my_force;
    PointTween flight;
};

class FightBulletPlayer final : public FightBullet {
public:
    explicit FightBulletPlayer(const Shot& shot);
};

/// The only kind that the bunker shield stops.
class FightBulletAlien final : public FightBullet {
public:
    explicit FightBulletAlien(const Shot& shot);
};

/// Leaves the muzzle and lands with the fire-power booster's flash.
class FightBulletSpecial final : public FightBullet {
public:
    explicit FightBulletSpecial(const Shot& shot);

private:
    void show_impact(double size) const override;
};

void create_bullet_to(BulletKind kind, const Shot& shot);

} // namespace garrison
