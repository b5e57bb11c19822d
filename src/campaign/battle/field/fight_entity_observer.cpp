/*
 * Drives the fighting: units act, movement sounds are requested and, at intervals, towers look for
 * targets. In each lane every second unit acts per step, and counter picks which half. Units do
 * not search for enemies themselves; handle_units() finds the target and hands it to act().
 */
#include "campaign/battle/field/fight_entity_observer.h"

#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/entity.h"
#include "campaign/battle/field/fight_bunker_tower.h"
#include "campaign/battle/field/fight_lane.h"

#include <algorithm>
#include <limits>

namespace garrison {
namespace {

constexpr std::size_t halves = 2;
constexpr int targeting_interval = 4;

/// The stretch of a lane outside which nobody has any of these units in range.
struct Reach {
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();

    // Without units the bounds stay inverted and contain nothing. Units at y 500 and 700 give a
    // stretch from 260 to 940.
    explicit Reach(std::span<Entity* const> units) {
        for (const Entity* unit : units) {
            top = std::min(top, unit->y - Entity::my_range);
            bottom = std::max(bottom, unit->y + Entity::my_range);
        }
    }

    bool contains(double y) const { return y >= top && y <= bottom; }
};

} // namespace

FightEntityObserver::FightEntityObserver(Battle& battle) : battle(battle) {}

void FightEntityObserver::on_battle_step() {
    for (const FightParty party : every<FightParty>) {
        for (const UnitType type : battlefield::lane_types) handle_units(battle->lane(type), party);
    }
    // Moves on after both parties have been served, so the same half acts in all lanes: of five
    // units first 0, 2 and 4, then 1 and 3.
    counter = (counter + 1) % halves;
    request_movement_sounds();
    if (!targeting.step()) return;
    targeting.start(targeting_interval);
    aim_towers();
}

void FightEntityObserver::handle_units(const FightLane& lane, FightParty party) const {
    const std::span<Entity* const> units = lane.units(party);
    const FightParty enemy = enemy_of(party);
    const Reach contested(lane.units(enemy));
    for (std::size_t index = counter; index < units.size(); index += halves) {
        Entity& unit = *units[index];
        // The cheap test on y spares a search that cannot succeed; the unit still acts, with no
        // target.
        unit.act(contested.contains(unit.y) ? lane.first_within(enemy, unit.position(), Entity::my_range) : nullptr);
    }
}

void FightEntityObserver::request_movement_sounds() const {
    for (const UnitType type : battlefield::lane_types) {
        const FightLane& lane = battle->lane(type);
        if (lane.fight_is_any_moving(FightParty::player)) fight_play_sound(sound_for(type, FightSoundId::move_tank));
        if (lane.fight_is_any_moving(FightParty::alien)) fight_play_sound(FightSoundId::move_alien);
    }
}

void FightEntityObserver::aim_towers() const {
    for (const TowerSlot slot : every<TowerSlot>) {
        FightBunkerTower* tower = battle->tower(slot);
        // A side tower that fires ends the round, so at most one fires per look. The centre tower
        // does not end it, as its look_out() returns false.
        if (tower && tower->look_out()) return;
    }
}

} // namespace garrison
