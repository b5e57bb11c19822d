/*
 * Plays battles frame by frame and checks the rules of fighting: what waves cost, whom a unit
 * shoots at, how it moves, what towers, boosters and saboteurs change, and how a battle ends. A
 * test calls fight with a mission, the units taken and sometimes the tower rockets, then places
 * units or deploys waves and lets time pass. Results are read from health, positions, globals,
 * statistics and recorded progress. Many expected numbers hold only at one moment of the battle,
 * so adding or moving a run step can shift the values after it.
 */
#include "battle_fixture.h"
#include "campaign/battle/field/ent_alien.h"
#include "campaign/battle/field/ent_player.h"
#include "campaign/battle/field/fight_bullet.h"
#include "campaign/battle/field/fight_bunker_tower.h"
#include "foundation/saves/statistics.h"
#include "foundation/util/numbers.h"

namespace garrison {
namespace {

using enum UnitName;
using BattleRules = BattleTest;

constexpr FightParty alien = FightParty::alien;
constexpr FightParty own = FightParty::player;

TEST_F(BattleRules, TheLoadoutLeavesStorageAndItsWavesCostLokiAndTime) {
    io_set(Section::storage, tank_1, 10);
    io_set(Section::storage, rocket_1, 1);
    // Two towers ask for rocket_1 while one is stored: both are built and the stock ends at 0, not
    // below. Of the 10 tanks, 9 are taken and 1 stays.
    fight(mission_without_aliens, {{tank_1, 9}}, {rocket_1, std::nullopt, rocket_1});
    EXPECT_EQ(io_int(Section::storage, tank_1), 1);
    EXPECT_EQ(io_int(Section::storage, rocket_1), 0);
    EXPECT_EQ(progress->achievements[AchievementType::defend_rocket], 1);
    EXPECT_EQ(count<FightBunkerTower>(), 2);
    EXPECT_EQ(globals().loki_player, 120);

    // A wave of these tanks costs 70, so 69 is refused and exactly 70 is accepted and leaves 0.
    // Nine tanks taken make a wave of three.
    globals().loki_player = 69;
    EXPECT_FALSE(tank_lane().deploy());
    globals().loki_player = 70;
    EXPECT_TRUE(tank_lane().deploy());
    EXPECT_EQ(count<EntPlayer>(), 3);
    EXPECT_EQ(globals().loki_player, 0);

    // With 500 there is plenty to spend, so the ship lane refuses because no ships were taken, and
    // the tank lane because its last wave was sent less than 4 seconds ago. The 20 gained by the
    // end is the income of those 4 seconds.
    globals().loki_player = 500;
    EXPECT_FALSE(battle().lane(UnitType::ship).deploy());
    run_frames(frames(4) - 1);
    EXPECT_FALSE(tank_lane().deploy());
    run_frames();
    EXPECT_EQ(globals().loki_player, 520);
    EXPECT_TRUE(tank_lane().deploy());
}

TEST_F(BattleRules, AliensTakeTurnsInTheLanesThatThePlayerHasUnlocked) {
    fight(1, {{tank_1, 1}});
    run_seconds(17);
    EXPECT_EQ(tank_lane().units(alien).size(), 3);
    EXPECT_EQ(count<EntAlien>(), 3);

    // With more kinds of unit open, the same 17 seconds spread the aliens over the lanes, one in
    // each, instead of sending three down the tank lane.
    open_troops();
    io_set(Section::user, "level", 2);
    fight(1, {{tank_1, 1}});
    run_seconds(17);
    for (const UnitType type : lane_unit_types) EXPECT_EQ(battle().lane(type).units(alien).size(), 1);
}

TEST_F(BattleRules, AUnitStandsToShootAtTheOldestEnemyInRangeAndAKillPays) {
    fight(mission_without_aliens, {{tank_1, 1}});
    // The order of these calls matters: the alien placed first is the farther one, so a choice by
    // distance would hit the wrong target. The ship stands closest but in another lane, and must
    // stay unhurt.
    const Ref<Entity> older = place(alien, tank_1, 630);
    const Ref<Entity> nearer = place(alien, tank_1, 500);
    const Ref<Entity> other_lane = place(alien, ship_1, 400);
    const Ref<Entity> tank = place(own, tank_1, 400, 60);
    const double start = tank->y;
    run_seconds(0.5);
    EXPECT_EQ(older->health(), 90);
    EXPECT_EQ(nearer->health(), 100);
    EXPECT_EQ(other_lane->health(), 100);
    EXPECT_EQ(tank->health(), 80);
    EXPECT_EQ(tank->y, start);

    // A Ref turns false once its entity is gone, so this waits for the tank's death.
    run_until([&] { return !tank; });
    EXPECT_EQ(stats_get("fight_a_tank"), 1);
    EXPECT_TRUE(tank_lane().units(own).empty());
}

TEST_F(BattleRules, AUnitShortOfItsBaseLineFiresOnTheMoveFacingAheadAndThenStandsAndTurns) {
    fight(mission_without_aliens, {{tank_1, 1}});
    const Ref<Entity> tank = place_at(own, tank_1, {0, 300}, 60, 400);
    // The alien stands 80 to the side, so facing ahead (angle 0) and facing the target are
    // different angles and the checks below can tell them apart.
    const Ref<Entity> alien_aside = place_at(alien, tank_1, {80, 500}, 0, 500);
    const double start = tank->y;
    for (int frame = 0; frame < frames(1.5); ++frame) {
        run_frames();
        ASSERT_EQ(tank->angle, 0) << "frame " << frame;
    }
    EXPECT_LT(alien_aside->health(), 100);
    EXPECT_LT(tank->y, start);

    // The tank's y falls as it advances. It has to get 400, the last value given to place_at,
    // beyond the top of its own bunker before it stops; from then on y stays fixed and it turns to
    // its target.
    run_seconds(2);
    const double stand = tank->y;
    EXPECT_LE(stand, battlefield::bunker_top(own) - 400);
    run_seconds(1);
    EXPECT_EQ(tank->y, stand);
    EXPECT_NEAR(tank->angle, angle_between(tank->position(), alien_aside->position()), 1e-9);
    EXPECT_NE(tank->angle, 0);
}

TEST_F(BattleRules, AShotFacesTheWayItFliesAsItsTargetMoves) {
    fight(mission_without_aliens, {{tank_1, 1}});
    place(own, tank_1, 300);
    const Ref<Entity> target = place_at(alien, tank_1, {-60, 500}, 0, 500);
    run_until([] { return exists<FightBulletPlayer>(); });
    const Ref<FightBulletPlayer> shot = first<FightBulletPlayer>();
    int frames_flown = 0;
    // The variable last holds the position before the frame just run, so the angle is compared
    // with the step really flown. Once the shot lands its Ref is empty, hence the break before
    // anything is read from it.
    for (Vec2 last = shot->position();; last = shot->position(), ++frames_flown) {
        target->x += 8;
        run_frames();
        if (!shot) break;
        EXPECT_NEAR(shot->angle, angle_between(shot->position(), last), 1e-9) << "frame " << frames_flown;
    }
    // Guards against a flight too short to prove anything: six frames already move the target 48
    // to the side, and the shot must still hit.
    EXPECT_GT(frames_flown, 5);
    EXPECT_LT(target->health(), 100);
}

TEST_F(BattleRules, WinningKillsTheAliensLeftAndLeadsToTheResult) {
    machine.audio.sound_frames = 1; // Each blast of the chain has died away before the next.
    fight(1, {{tank_1, 9}});
    // The comma discards the result of deploy, so a wave is tried at each check and refusals do
    // not matter; only the phase ends the wait.
    run_until([] { return tank_lane().deploy(), battle().phase() == BattlePhase::over; }, 200);
    EXPECT_FALSE(exists<EntAlien>());
    press_key(Key::back);
    EXPECT_FALSE(globals().game_running);

    run_until([] { return current_screen() == Screen::result; });
    EXPECT_TRUE(globals().player_won);
    EXPECT_TRUE(globals().fight_save_mission_stats);
    EXPECT_EQ(machine.audio.times_played("bunker_explosion"), 8);
    EXPECT_EQ(progress->achievements[AchievementType::win_battle], 1);
    EXPECT_EQ(progress->quests["winbattle conquer"], 1);
    EXPECT_GT(stats_get("fight_p_tank"), 0);
    // Tank kills alone make up the quest's count, since the tank lane is the only one open here.
    EXPECT_EQ(progress->quests["destroyunits aliens"], stats_get("fight_p_tank"));
}

TEST_F(BattleRules, APlayerWhoSendsNothingLoses) {
    fight(1, {{tank_1, 1}});
    run_until([] { return current_screen() == Screen::result; }, 200);
    EXPECT_FALSE(globals().player_won);
    EXPECT_FALSE(globals().fight_save_mission_stats);
    EXPECT_EQ(progress->achievements[AchievementType::lose_battle], 1);
}

TEST_F(BattleRules, TwoBunkersFallingAtOnceGiveOneResult) {
    fight(1, {{tank_1, 1}});
    // Both bunkers lose their full 1000 before another frame runs. The player is given the win,
    // and no defeat is counted beside it.
    for (const FightParty party : every<FightParty>) bunker(party).take_hit(1000);
    run_until([] { return current_screen() == Screen::result; });
    EXPECT_TRUE(globals().player_won);
    EXPECT_EQ(progress->achievements[AchievementType::lose_battle], 0);
}

TEST_F(BattleRules, ScrollingDoesNotChangeTheFight) {
    // Plays one seeded battle and returns the x, y and health of the combatants after each turn.
    // Both runs need the same seed, level, loadout and sequence of calls, or their records would
    // differ for reasons other than scrolling.
    const auto course = [this](bool scrolling) {
        open_troops();
        io_set(Section::user, "level", 2);
        rng() = Random(7);
        fight(2, {{tank_1, 4}, {ship_1, 4}}, {rocket_1, rocket_1, rocket_1});
        std::vector<double> record;
        double highest_view = 0;
        // The limit of 1000 turns keeps a battle that does not end from hanging the test; the
        // phase check after the loop then fails.
        for (int turn = 0; battle().phase() == BattlePhase::running && turn < 1000; ++turn) {
            battle().lane(turn % 3 == 0 ? UnitType::ship : UnitType::tank).deploy();
            const Vec2 grip{5, 640};
            const double pull = turn % 8 < 4 ? 300 : -300;
            // The still run also drags, but by zero, so both runs go through the same input steps.
            // The pull changes sign every four turns, which takes the view up and back down.
            player.drag(grip, grip + Vec2{0, scrolling ? pull : 0});
            // Up is negative here, so the highest view is the smallest value. The check after the
            // loop shows that scrolling really reached the alien end.
            if (globals().game_running) highest_view = std::min(highest_view, view_top());
            for (const Combatant& each : all<Combatant>()) record.insert(record.end(), {each.x, each.y, each.health()});
        }
        EXPECT_EQ(battle().phase(), BattlePhase::over);
        EXPECT_EQ(highest_view, scrolling ? battlefield::view_at(alien) : 0);
        return record;
    };
    EXPECT_TRUE(course(false) == course(true));
}

TEST_F(BattleRules, Saboteurs) {
    const struct {
        // A pointer to member lets one loop set a different flag for each case.
        bool GameGlobals::*agent;
        double alien_loki, hive_health, tank_health;
    } cases[] = {{&GameGlobals::agent_loki, 14.5, 196, 90},
                 {&GameGlobals::agent_bunker, 15, 196, 90},
                 {&GameGlobals::agent_strength, 15, 200, 92.5}};
    for (const auto& expected : cases) {
        open_troops();
        // The dot binds tighter than the pointer-to-member operator, so this reads the member
        // pointer from expected and applies it to globals(). The alien loki is back at 15 in the
        // second case, so the first agent must no longer act there.
        globals().*expected.agent = true;
        fight(1, {{tank_1, 1}});
        place(alien, ship_1, 600);
        const Ref<Entity> ship = place(own, ship_1, 400);
        run_seconds(0.5);
        EXPECT_EQ(globals().loki_alien, expected.alien_loki);
        EXPECT_EQ(bunker(alien).health(), expected.hive_health);
        EXPECT_EQ(ship->health(), expected.tank_health);
    }
}

TEST_F(BattleRules, ASideTowerHitsAWalkingAlienOfItsOwnLaneOnceInRange) {
    fight(mission_without_aliens, {{tank_1, 1}}, {rocket_1, std::nullopt, std::nullopt});
    const Ref<Entity> crawler = place(alien, tank_1, 260);
    // The left tower serves the fighter lane: the tank at 260 stays unhurt, while the flier takes
    // 50 from each rocket and is gone after the second.
    const Ref<Entity> flier = place(alien, fighter_1, 560, 120);
    run_seconds(1);
    EXPECT_EQ(stats_get("fight_p_rockets"), 0);
    run_seconds(3);
    EXPECT_EQ(stats_get("fight_p_rockets"), 1);
    EXPECT_EQ(flier->health(), 50);
    run_seconds(4);
    EXPECT_FALSE(flier);
    EXPECT_EQ(crawler->health(), 100);
}

TEST_F(BattleRules, RepairHealsEachSecondAndARunningKindIsNotStartedAgain) {
    fight(mission_without_aliens, {{tank_1, 1}});
    const Ref<Entity> tank = place(own, tank_1, 100);
    tank->take_hit(30);
    for (const FightParty party : every<FightParty>) bunker(party).take_hit(900);
    start_booster(BoosterKind::repair);
    // A second grade of a kind that is already running is refused, and its stock stays at 1
    // instead of being used up.
    const BoosterId second = booster_of(BoosterKind::repair, 2);
    booster_add(second);
    EXPECT_FALSE(battle().boosters().booster_activate(second));
    EXPECT_EQ(booster_stock(second), 1);

    run_seconds(2);
    // From 1000, the hit of 900 leaves 100, and two repairs of 200 make 500. The alien bunker gets
    // nothing.
    EXPECT_EQ(bunker(own).health(), 500);
    EXPECT_EQ(bunker(alien).health(), 100);
    EXPECT_EQ(tank->health(), 100);
    // The bunker drops to 50. Only 3 of the booster's 5 seconds remain, so it gains 3 × 200 and
    // ends at 650, although 5 more seconds are run.
    bunker(own).take_hit(450);
    run_seconds(5);
    EXPECT_EQ(bunker(own).health(), 650);
}

TEST_F(BattleRules, TheOtherBoostersWorkTogetherAndEnd) {
    fight(mission_without_aliens, {{tank_1, 1}});
    using enum BoosterKind;
    for (const BoosterKind kind : {shield_units, shield_bunker, shoot, speed, spawn}) start_booster(kind);
    place(alien, fighter_1, 200);
    const Ref<Entity> swimmer = place(alien, ship_1, 600);
    const Ref<Entity> ship = place(own, ship_1, 400);
    const Ref<Entity> tank = place(own, tank_1, 400, 40);
    const double start = tank->y;
    // One tank was placed by hand, and the spawn booster turns a wave of one into three, which
    // makes 4.
    tank_lane().deploy();
    EXPECT_EQ(tank_lane().units(own).size(), 4);

    run_seconds(5);
    EXPECT_EQ(bunker(own).health(), 1000);
    EXPECT_EQ(ship->health(), 100);
    EXPECT_NEAR(swimmer->health(), 45, 1e-6);
    // Without the speed booster the tank would cover 150 in this time; the booster adds 15
    // percent.
    EXPECT_NEAR(start - tank->y, 150 * 1.15, 1e-6);

    // One second later the shields have run out, so bunker and ship have each lost 10.
    run_seconds(1);
    EXPECT_EQ(bunker(own).health(), 990);
    EXPECT_EQ(ship->health(), 90);
    EXPECT_FALSE(is_sound_playing(SoundId::booster_shield));
}

} // namespace
} // namespace garrison
