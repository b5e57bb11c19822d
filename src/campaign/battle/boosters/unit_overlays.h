#pragma once

#include "campaign/battle/battle_actor.h"
#include "engine/random.h"

namespace garrison {

// What the boosters draw around the player's units. These go on moving during a pause, so they draw their random
// numbers from generators of their own: a pause must not change the fight.

class Entity;
class FightBoosterHandler;

/// The bubbles of the unit shield. All are drawn layer by layer, so that the blend mode seldom changes.
class UnitShieldOverlay final : public BattleActor {
public:
    explicit UnitShieldOverlay(FightBoosterHandler& boosters);

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const override;

    void fight_render_booster_unit_shield(Canvas& canvas, const Look& layer, bool as_flash) const;

    Ref<FightBoosterHandler> boosters;
    std::array<Look, 3> layers;
};

/// The sparks around damaged units while the repair runs.
class RepairOverlay final : public BattleActor {
public:
    explicit RepairOverlay(FightBoosterHandler& boosters);

private:
    struct Spark {
        double size = 1;
        double direction = 0;
        double alpha = 1;
        Vec2 offset{};
    };

    void on_step() override;
    void on_draw(Canvas& canvas) const override;

    Spark new_spark(double least_alpha);
    void fight_render_booster_repair(Canvas& canvas, const Entity& unit) const;

    Ref<FightBoosterHandler> boosters;
    Random random{1};
    std::array<Spark, 8> sparks;
};

/// The trail behind a walking unit, while the speed booster shows.
void fight_render_booster_speed(Canvas& canvas, const Entity& unit, const FightBoosterHandler& boosters);

} // namespace garrison
