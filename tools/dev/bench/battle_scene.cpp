/*
 * Stages a battle that keeps going at a steady load for the benchmark. Before a frame,
 * prepare_frame() renews the boosters, removes units that have left the top of the view, heals
 * both bunkers and refills the lanes to a fixed strength. Random places come from the scene's
 * generator.
 */
#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/booster_inventory.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/entity.h"
#include "campaign/battle/field/fight_bunker.h"
#include "campaign/battle/field/fight_lane.h"
#include "dev/bench/scene.h"
#include "dev/staging.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

constexpr FightingProperties recruit{.health = 100, .damage = 10};
constexpr double recruit_speed = 70;
/// Where each party's recruits appear, from the top of the display, and how far they are scattered around that.
constexpr EnumMap<FightParty, double> muster_y{750, 350};
// Half-widths: with the rows above, one party appears at 570 to 930 and the other at 170 to 530,
// so they do not start mixed and none starts above the view.
constexpr Vec2 scatter{80, 180};

class BattleScene final : public Scene {
public:
    BattleScene(const HeadlessOptions& options, std::uint64_t seed, int units) : Scene(options, seed), units(units) {
        const Staging staging;
        stage_game(player, staging);
        stage_battle(player, staging.conquests + 1);
    }

    void prepare_frame() override {
        Battle* battle = current_battle();
        // Frames without a running battle would be cheap and falsify the figures, so the run is
        // aborted instead.
        if (!battle || battle->phase() != BattlePhase::running)
            throw std::runtime_error("the benchmark's battle has stopped");
        for (const BoosterKind kind : every<BoosterKind>) {
            if (battle->boosters().is_active(kind)) continue;
            booster_add(booster_of(kind, 1));
            battle->boosters().booster_activate(booster_of(kind, 1));
        }
        for (Entity& unit : all<Entity>()) {
            if (unit.y < view_top()) unit.die(); // It has broken through and would no longer be drawn.
        }
        for (const FightParty party : every<FightParty>) {
            battle->bunker(party)->heal(1);
            for (const UnitType type : lane_unit_types) fill_ranks(*battle, battle->lane(type), party);
        }
    }

    std::string description() const override {
        return string_append(count<Entity>(), " units, ", recruits, " sent in all");
    }

private:
    void fill_ranks(Battle& battle, const FightLane& lane, FightParty party) {
        // Split evenly over both parties and the lanes, rounded down: with three unit types, 75
        // units give 12 for each party in a lane, 72 in all.
        const std::size_t strength = units / (2 * lane_unit_types.size());
        // The size is asked for anew on each pass, so the loop relies on create_entity() adding to
        // this lane.
        for (; lane.units(party).size() < strength; ++recruits) {
            const Vec2 place{lane.x + rng().real(-scatter.x, scatter.x),
                             view_top() + muster_y[party] + rng().real(-scatter.y, scatter.y)};
            // The grade runs through 1 to grade_count in turn as the recruits are counted.
            create_entity(battle, party,
                          {place, unit_of(lane.my_type, recruits % grade_count + 1), recruit, recruit_speed, place.y});
        }
    }

    int units;
    // Counts everyone ever sent, not those still alive.
    int recruits = 0;
};

} // namespace

std::unique_ptr<Scene> battle_scene(const HeadlessOptions& options, std::uint64_t seed, int units) {
    return std::make_unique<BattleScene>(options, seed, units);
}

} // namespace garrison
