/*
 * Plays one mission from the map to the bunker as a person would. The orders are first turned into
 * steps on the mission's plan, then the battle runs frame by frame while a commander glances at it
 * at random intervals, and finally the result screen is left. Each stage waits for its screen
 * before touching it, because the objects it looks up exist only there. The report carries the
 * estimate made beforehand, the length and the outcome.
 */
#include "dev/campaign/commander.h"

#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/entity.h"
#include "campaign/battle/field/fight_bunker_tower.h"
#include "campaign/battle/field/fight_lane.h"
#include "campaign/map/map.h"
#include "campaign/map/map_point.h"
#include "campaign/mission/init_mission.h"
#include "campaign/result/init_result.h"
#include "dev/campaign/session.h"
#include "dev/headless_game.h"
#include "engine/runtime.h"
#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/screens/room_transition.h"

namespace garrison {
namespace {

constexpr int longest_battle = frames(longest_battle_seconds);
constexpr int quickest_glance = frames(0.3);
constexpr int slowest_glance = frames(1.2);
constexpr int taps_to_prepare = 15;

/// Sends waves into its lanes in turn, aims the centre tower and starts the booster, at a person's pace.
class Commander {
public:
    // Picks the grade for each unit that has a wave in the orders. Without the order to deploy,
    // the list of lanes stays empty and glance() sends nothing.
    Commander(Battle& battle, const BattleOrders& orders) : battle(battle), booster(orders.booster) {
        for (const UnitName unit : every<UnitName>) {
            if (orders.waves[unit] == 0) continue;
            battle.lane(type_of(unit)).pick_grade(grade_of(unit));
            if (orders.deploys) lanes.push_back(type_of(unit));
        }
    }

    void glance() {
        // Forgotten only once it has been activated, so a booster that is refused is tried again
        // at the next glance and none is used twice.
        if (booster && booster_is_due() && battle.boosters().booster_activate(*booster)) booster.reset();
        // The turn moves on only after a successful deployment: a lane that cannot send yet is
        // tried again and not skipped. With three lanes, turns 0 to 3 use lanes 0, 1, 2 and 0.
        if (!lanes.empty() && battle.lane(lanes[turn % lanes.size()]).deploy()) ++turn;
        if (battle.can_aim()) aim();
        // The battle halts in this phase until it is resumed, and nobody else is there to do it.
        if (battle.phase() == BattlePhase::rockets_hint) battle.resume();
    }

private:
    // Called only while a booster is left, since it reads the optional without a check.
    bool booster_is_due() const {
        const auto stands = [](FightParty party) {
            return first<Entity>([party](const Entity& unit) { return unit.my_party == party && !unit.is_walking(); });
        };
        switch (kind_of(*booster)) {
        case BoosterKind::spawn:
        case BoosterKind::speed: return true;
        // The shield waits until an alien has the top of the player's bunker within its range.
        case BoosterKind::shield_bunker: return alien_near_bunker();
        // The remaining kinds wait until one of the player's units has stopped walking.
        default: return stands(FightParty::player);
        }
    }

    static bool alien_near_bunker() {
        return first<Entity>([](const Entity& unit) {
            return unit.my_party == FightParty::alien &&
                   unit.y + Entity::my_range >= battlefield::bunker_top(FightParty::player);
        });
    }

    // Aims at an alien only if the centre tower reaches it; otherwise the aim stays as it was.
    void aim() {
        const FightBunkerTower& tower = *battle.tower(TowerSlot::center);
        const Entity* target = first<Entity>(
            [&](const Entity& unit) { return unit.my_party == FightParty::alien && tower.reaches(unit.position()); });
        if (target) battle.aim(target->position());
    }

    Battle& battle;
    std::optional<BoosterId> booster;
    std::vector<UnitType> lanes;
    std::size_t turn = 0;
};

InitMission& open_mission(Session& session, int mission) {
    room_transition(TransitionName::map);
    session.await(Screen::map);
    first<Map>()->area_of(mission)->tap();
    session.await(Screen::troops);
    session.game.frames(frames(1));
    session.dismiss_panels();
    return *first<InitMission>();
}

/// Returns the mean of the lanes' estimates.
double pick_troops(MissionPlan& plan, const BattleOrders& orders) {
    double estimates = 0;
    int lanes = 0;
    for (const UnitName unit : every<UnitName>) {
        // The plan is changed by single steps, so a wave of 6 takes six of them. A unit with no
        // wave takes none.
        for (int size = 0; size < orders.waves[unit]; ++size) plan.step(unit, StepDirection::right);
        // Units without an estimate are left out of the mean: 0.8 and 0.6 from two lanes give 0.7,
        // however many units there are.
        if (const std::optional<double> estimate = plan.win_factor(unit)) {
            estimates += *estimate;
            ++lanes;
        }
    }
    // With rockets ordered, each tower is stepped up until the plan allows no more.
    for (const TowerSlot tower : {TowerSlot::center, TowerSlot::left, TowerSlot::right}) {
        while (orders.rockets && plan.can_step(tower, StepDirection::right)) plan.step(tower, StepDirection::right);
    }
    return estimates / lanes;
}

/// Returns the frames that it took.
int command_battle(HeadlessGame& game, const BattleOrders& orders) {
    Battle& battle = *current_battle();
    Commander commander(battle, orders);
    int elapsed = 0;
    // Ends when the battle is over or after the longest time allowed, whichever comes first;
    // leave_battle tells the two apart by the phase.
    for (int next_glance = quickest_glance; battle.phase() != BattlePhase::over && elapsed < longest_battle;
         ++elapsed) {
        // Equality is enough because frames are counted one by one and the next glance is set at
        // least the quickest interval ahead.
        if (elapsed == next_glance) {
            commander.glance();
            next_glance += rng().whole(quickest_glance, slowest_glance);
        }
        game.frames();
    }
    return elapsed;
}

/// Returns whether the battle was won.
bool leave_battle(Session& session) {
    // A battle cut off by the time limit has no result screen to wait for, so it is left by the
    // exit and counts as not won.
    if (current_battle()->phase() != BattlePhase::over) {
        room_transition(TransitionName::exit);
        session.await(Screen::bunker);
        return false;
    }
    session.await(Screen::result);
    const bool won = globals().player_won;
    leave_result(session);
    return won;
}

} // namespace

void leave_result(Session& session) {
    // The button must be ready before the screen is told to proceed.
    session.await("the continue button", [] { return first<InitResult>()->is_ready(); });
    first<InitResult>()->proceed();
}

BattleReport fight_mission(Session& session, const BattleOrders& orders) {
    BattleReport report;
    InitMission& troops = open_mission(session, orders.mission);
    report.estimate = pick_troops(troops.plan, orders);
    session.spend_taps(taps_to_prepare);
    troops.launch(orders.saboteurs);
    // command_battle uses the current battle without a check, so it must exist by then.
    session.await("the battle", current_battle);
    // Counted in frames of the game, so the length does not depend on how fast this machine runs
    // them.
    report.seconds = static_cast<double>(command_battle(session.game, orders)) / frame_rate;
    report.won = leave_battle(session);
    session.return_to_bunker();
    return report;
}

} // namespace garrison
