#pragma once

#include "campaign/battle/battle_actor.h"
#include "campaign/battle/battle_tables.h"
#include "campaign/battle/fight_start.h"
#include "foundation/motion/pulse.h"

namespace garrison {

class Battle;
class Entity;

/// A launcher for two rockets on the player's bunker. The side towers guard their lanes by themselves; the centre
/// tower is aimed by hand and shows its range.
class FightBunkerTower final : public BattleActor {
public:
    FightBunkerTower(Battle& battle, TowerSlot slot, UnitName rocket, const FightingProperties& properties);

    bool ready() const { return !cool_down.running(); }
    bool reaches(Vec2 point) const { return distance(position(), point) <= my_range; }

    /// Looks for aliens in range. True when a side tower has fired at one.
    bool look_out();
    /// Fires what is loaded, unless it is cooling down.
    void tower_shoot(Entity& target);

private:
    void on_battle_step() override;
    void on_draw_begin(Canvas& canvas) const override;
    void on_draw(Canvas& canvas) const override;

    bool auto_fire() const { return my_tower_number != TowerSlot::center; }
    Entity* alien_in_reach(UnitType lane) const;
    void load_rocket();

    Ref<Battle> battle;
    const TowerSlot my_tower_number;
    const UnitName my_id;
    const FightingProperties properties;
    const double my_range;

    std::size_t loaded = 0;
    Countdown cool_down;
    Countdown loading{1};

    bool alien_in_range = false;
    double range_rotation = 0; ///< Degrees by which the range markers have wandered.
    Pulse danger_scale{.from = 1, .to = 1.15, .leg = frames(0.75)};
};

/// Null when the tables do not know the rocket.
FightBunkerTower* create_tower(Battle& battle, TowerSlot slot, UnitName rocket);

} // namespace garrison
