#pragma once

#include "campaign/battle/battle_actor.h"
#include "campaign/battle/field/fight_entity_emitter.h"

#include <span>

namespace garrison {

class Battle;
class Entity;

/// One of the three lanes: the units of one type that stand in it, and each party's emitter.
class FightLane final : public BattleActor {
public:
    FightLane(Battle& battle, UnitType type);

    /// Oldest first.
    std::span<Entity* const> units(FightParty party) const { return members[party]; }
    /// The oldest of a party's units that is no further from the point than `range`.
    Entity* first_within(FightParty party, Vec2 point, double range) const;
    bool fight_is_any_moving(FightParty party) const;
    /// Null when the tables do not know the lane's first grade.
    FightEntityEmitter* emitter(FightParty party) const { return emitters[party].get(); }

    /// Whether the player brought units of any grade for it.
    bool possible_spawn() const;
    /// Sends a wave of the player's, if there are units, the last wave's cool-down is over and the loki suffice.
    bool deploy();
    /// Switches both parties to that grade, if the player brought units of it.
    void pick_grade(int grade);

    void add(Entity& unit);
    void remove(Entity& unit);

    const UnitType my_type;

private:
    Ref<Battle> battle;
    EnumMap<FightParty, std::vector<Entity*>> members; ///< A unit leaves when it is destroyed.
    EnumMap<FightParty, Ref<FightEntityEmitter>> emitters;
};

} // namespace garrison
