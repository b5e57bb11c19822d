#pragma once

#include "campaign/battle/battle_actor.h"
#include "campaign/battle/battle_tables.h"

namespace garrison {

class Battle;

/// Sends one party's waves into one lane: the player's on request, the aliens' whenever it is their turn and they
/// can pay.
class FightEntityEmitter final : public BattleActor {
public:
    FightEntityEmitter(Battle& battle, double x, FightParty party, UnitName name, const WaveProperties& properties);

    UnitName child_id() const { return name; }
    int spawn_amount() const { return my_spawn_amount; }
    double child_loki_cost() const { return fight_emitter_child_loki_cost(properties.loki_cost, my_spawn_amount); }
    /// Falls from 1 to 0 between two waves.
    double cool_down_left() const { return timer.share_left(); }
    bool can_deploy() const;

    /// Sends a wave and starts the cool-down, if it can.
    bool deploy();
    /// Switches to another grade.
    void fight_entity_emitter_modify(UnitName new_name);

private:
    void on_battle_step() override;

    bool can_pay() const;
    void take_alien_turn();
    bool tutorial_allows_wave() const;
    void spawn_wave();
    double spawn_x() const;
    void sabotage_alien_bunker() const;

    Ref<Battle> battle;
    const FightParty child_party;
    UnitName name;
    WaveProperties properties;
    int my_spawn_amount = 0;
    bool has_spawned = false;
    Countdown timer;
};

/// Null when the tables do not know the unit.
FightEntityEmitter* create_entity_emitter(Battle& battle, double x, FightParty party, UnitName name);

} // namespace garrison
