/*
 * Creates waves of units for one party in one lane and charges that party's loki for them. The
 * player's waves come through deploy(), which checks amount, cool-down, loki and tutorial. The
 * aliens' come from on_battle_step(), where the end of the timer leads to take_alien_turn(). Both
 * ways end in spawn_wave(). The alien emitters share one queue in the battle, which decides whose
 * unit type is next.
 */
#include "campaign/battle/field/fight_entity_emitter.h"

#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/entity.h"
#include "campaign/battle/field/fight_bunker.h"
#include "campaign/battle/field/fight_lane.h"
#include "campaign/battle/field/fight_loki.h"
#include "engine/log.h"
#include "foundation/tables/unit_properties.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double scatter = 100;
constexpr double rank_spacing = 20;
/// The share of its health that a saboteur costs the aliens' bunker with each of their waves.
constexpr double sabotage_share = 0.02;

} // namespace

FightEntityEmitter::FightEntityEmitter(Battle& battle, double x, FightParty party, UnitName name,
                                       const WaveProperties& properties)
    : BattleActor({x, battlefield::bunker_top(party) + battlefield::bunker_height / 2}), battle(battle),
      child_party(party), name(name), properties(properties) {
    visible = false;
    if (party == FightParty::player) {
        my_spawn_amount = battle.spawn[name];
    } else if (unit_enabled(name)) {
        my_spawn_amount = aliens_per_wave(battle.mission_id);
        // Without this start the timer never runs out, so an alien emitter that is disabled or has
        // an amount of 0 never takes a turn.
        if (my_spawn_amount > 0) timer.start(1);
    }
}

bool FightEntityEmitter::can_pay() const { return loki_of(child_party) >= child_loki_cost(); }

bool FightEntityEmitter::can_deploy() const { return my_spawn_amount > 0 && !timer.running() && can_pay(); }

bool FightEntityEmitter::deploy() {
    if (!can_deploy() || !tutorial_allows_wave()) return false;
    spawn_wave();
    timer.start(properties.cool_down);
    return true;
}

void FightEntityEmitter::fight_entity_emitter_modify(UnitName new_name) {
    const std::optional<WaveProperties> found = wave_properties(child_party, new_name);
    if (!found) {
        _log("fight_entity_emitter_modify: unable to modifiy emitter ", spelling(new_name), " at level ",
             unit_level(new_name), " for party ", spelling(child_party));
        return;
    }
    // The name changes first because the player's amount is looked up under it. A cool-down that
    // is already running is left alone.
    name = new_name;
    properties = *found;
    if (child_party == FightParty::player) my_spawn_amount = battle->spawn[name];
}

void FightEntityEmitter::on_battle_step() {
    if (timer.step() && child_party == FightParty::alien) take_alien_turn();
}

void FightEntityEmitter::take_alien_turn() {
    // Each turn queues the type, but a wave goes out only if its type is in front. If tanks cannot
    // pay, the queue holds tank; a ship's turn makes it tank, ship and sends nothing, even if
    // ships are affordable. Cheaper waves thus cannot spend the loki that the front type is
    // waiting for.
    std::deque<UnitType>& queue = battle->loki().aliens_to_spawn;
    queue.push_back(type_of(name));
    if (can_pay() && queue.front() == type_of(name)) {
        if (tutorial_allows_wave()) spawn_wave();
        queue.pop_front();
    }
    timer.start(properties.cool_down);
}

bool FightEntityEmitter::tutorial_allows_wave() const {
    if (!globals().tutorial) return true;
    const TutorialStep step = globals().tutorial_step;
    // In the tutorial each alien emitter sends a single wave, and not before the win_battle step.
    if (child_party == FightParty::alien) return step == TutorialStep::win_battle && !has_spawned;
    return step == TutorialStep::deploy_units || step == TutorialStep::win_battle;
}

void FightEntityEmitter::spawn_wave() {
    has_spawned = true;
    const bool own = child_party == FightParty::player;
    if (const std::optional<FightingProperties> unit = fighting_properties(child_party, name); !unit) {
        _log("create_entity: found no fitting map for ", spelling(child_party), " entity");
    } else {
        const int amount = my_spawn_amount + (own ? battle->boosters().spawn_add() : 0);
        for (int rank = 0; rank < amount; ++rank) {
            // Rank 0 starts half a bunker height ahead of the emitter, and each further rank 20
            // behind the one before.
            const double lead = battlefield::bunker_height / 2 - rank * rank_spacing;
            create_entity(*battle, child_party,
                          {.position = {spawn_x(), y + forward_of(child_party) * lead},
                           .name = name,
                           .properties = *unit,
                           .speed = properties.speed,
                           .base_line = y});
        }
    }
    // The booster's extra units are free: the cost counts my_spawn_amount alone.
    loki_of(child_party) -= child_loki_cost();
    if (!own) sabotage_alien_bunker();
}

double FightEntityEmitter::spawn_x() const {
    const std::span<Entity* const> opponents = battle->lane(type_of(name)).units(FightParty::player);
    if (!globals().tutorial || child_party == FightParty::player || opponents.empty()) {
        return x + rng().real(-scatter, scatter);
    }
    // The player's units advance towards smaller y, so the minimum is the foremost; the tutorial's
    // aliens appear at its x, without scatter.
    const auto is_ahead = [](const Entity* a, const Entity* b) { return a->y < b->y; };
    return (*std::min_element(opponents.begin(), opponents.end(), is_ahead))->x;
}

void FightEntityEmitter::sabotage_alien_bunker() const {
    FightBunker* bunker = battle->bunker(FightParty::alien);
    // Each agent takes its share of what is left, so both together bring 1000 down to 980 and then
    // 960.4.
    for (const bool at_work : {globals().agent_loki, globals().agent_bunker}) {
        if (bunker && at_work) bunker->take_hit(bunker->health() * sabotage_share);
    }
}

FightEntityEmitter* create_entity_emitter(Battle& battle, double x, FightParty party, UnitName name) {
    const std::optional<WaveProperties> properties = wave_properties(party, name);
    if (!properties)
        _log("create_entity_emiiter: couldn't find emitter ", spelling(name), " for party ", spelling(party));
    return properties ? &create<FightEntityEmitter>(battle, x, party, name, *properties) : nullptr;
}

} // namespace garrison
