#pragma once

#include "campaign/battle/battle_actor.h"
#include "engine/path.h"

namespace garrison {

class Entity;

/// A tower's rocket in flight. It takes a curved path to where its target stood, and waits there if it has missed.
class FightBulletTower final : public BattleActor {
public:
    FightBulletTower(Vec2 position, UnitName rocket, Entity& target, double force);

private:
    void on_battle_step() override;
    void on_draw(Canvas& canvas) const override;

    void fly();
    void burst();

    Ref<Entity> target;
    double my_force;
    Path my_path;
    int age = 0;
};

} // namespace garrison
