/*
 * Keeps a list of units for each party and passes deploy orders and grade changes on to the
 * emitters. The lists hold bare pointers and do not own the units, so add and remove must keep
 * them in step with the units that exist; the searches here follow these pointers without a check.
 */
#include "campaign/battle/field/fight_lane.h"

#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/entity.h"

#include <algorithm>

namespace garrison {

FightLane::FightLane(Battle& battle, UnitType type)
    : BattleActor(
          {column_left() + (battlefield::lane_number(type) + 0.5) * battlefield::lane_width, battlefield::bottom}),
      my_type(type), battle(battle) {
    visible = false;
    for (const FightParty party : every<FightParty>) {
        // Both parties begin with the lane's first grade, until pick_grade changes it.
        emitters[party] = create_entity_emitter(battle, x, party, unit_of(type, 1));
    }
}

Entity* FightLane::first_within(FightParty party, Vec2 point, double range) const {
    for (Entity* unit : members[party]) {
        const Vec2 way = unit->position() - point;
        // Comparing squares saves a root, and the edge counts as inside: a way of (3, 4) with
        // range 5 gives 25 <= 25.
        if (way.x * way.x + way.y * way.y <= range * range) return unit;
    }
    return nullptr;
}

bool FightLane::fight_is_any_moving(FightParty party) const {
    return std::any_of(members[party].begin(), members[party].end(), std::mem_fn(&Entity::is_walking));
}

bool FightLane::possible_spawn() const {
    for (int grade = 1; grade <= grade_count; ++grade) {
        if (battle->spawn[unit_of(my_type, grade)] > 0) return true;
    }
    return false;
}

bool FightLane::deploy() {
    FightEntityEmitter* own = emitter(FightParty::player);
    return own && globals().game_running && own->deploy();
}

void FightLane::pick_grade(int grade) {
    const UnitName name = unit_of(my_type, grade);
    // A grade without units is refused before the hint is ended, so such a call leaves the hint
    // standing.
    if (battle->spawn[name] == 0) return;
    battle->end_grade_hint();
    for (const Ref<FightEntityEmitter>& each : emitters.values) {
        if (each) each->fight_entity_emitter_modify(name);
    }
}

// Adding at the back keeps the list in order of arrival, on which first_within relies to find the
// oldest.
void FightLane::add(Entity& unit) { members[unit.my_party].push_back(&unit); }

void FightLane::remove(Entity& unit) { std::erase(members[unit.my_party], &unit); }

} // namespace garrison
