/*
 * Plays the tutorial and the later hints by following the pointing hand, then checks that they
 * survive interruptions, stray taps, waiting and an empty purse. Most tests use play_to to reach a
 * step, disturb the game there and play on. The battle hints and the rocket intro are separate
 * short lessons, which flags in the saves make due.
 */
#include "campaign/battle_fixture.h"
#include "campaign/map/conquest.h"
#include "campaign/mission/btn_mission.h"
#include "campaign/mission/mission_reward.h"
#include "campaign/mission/mission_unit_tab.h"
#include "dev/hand_follower.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "floors/storage.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/vocabulary/progress.h"
#include "officers/bunker_officer.h"
#include "progression/tutorial/tutorial_guide.h"
#include "progression/tutorial/tutorial_hand.h"
#include "progression/tutorial/tutorial_request.h"
#include "progression/tutorial/tutorials.h"
#include "support/game_test.h"

namespace garrison {
namespace {

using enum TutorialStep;

// Relies on the steps having consecutive values in the order of play. Do not step on from finish,
// which the loops here treat as the end.
TutorialStep after(TutorialStep step) { return static_cast<TutorialStep>(static_cast<int>(step) + 1); }

// Checks the hand at once, but lets the guide reach its speaking phase before measuring the
// bubble. Two opposite corners inside the column prove that the whole bubble is inside. The bubble
// must also leave free the actor that the hand points at, or the player could not see what to tap.
void expect_guide_and_hand_in_the_clear(HeadlessGame& player) {
    const Rect column{column_left(), view_top(), column_width, screen_height};
    const auto* hand = first<PointingHand>();
    if (hand) {
        EXPECT_TRUE(column.contains(hand->position()));
        EXPECT_TRUE(hand->parent->covers(hand->position()));
    }
    const auto* guide = first<TutorialGuide>();
    if (!guide) return;
    player.run_until([guide] { return guide->phase() == Speaker::Phase::speaking; });
    const Rect bubble = guide->bubble_box();
    EXPECT_TRUE(column.contains({bubble.left, bubble.top}) && column.contains({bubble.right(), bubble.bottom()}));
    EXPECT_THAT(guide->speech, testing::Not(testing::HasSubstr("MISSING")));
    if (hand) {
        EXPECT_FALSE(bubble.overlaps(hand->parent->box()));
    }
}

TEST(ShippedTutorial, IsFinishedByFollowingTheHand) {
    HeadlessGame player({.data_folders = {GAME_DATA}});
    TutorialStep expected = welcome;
    // The callback gets each step as it comes up and moves the expectation on by one, so a skipped
    // or repeated step fails. The step before finish is the last one reported, which leaves
    // expected at finish.
    ASSERT_TRUE(play_tutorial(player, finish, [&](TutorialStep step) {
        SCOPED_TRACE(static_cast<int>(step));
        EXPECT_EQ(step, expected);
        expected = after(step);
        expect_guide_and_hand_in_the_clear(player);
    }));
    EXPECT_EQ(expected, finish);
    EXPECT_EQ(conquered_areas(MapRegion::texas), ConqueredSet{0});

    // A kill gives the game no chance to save on its way out, so the end of the tutorial must have
    // been stored already.
    player.kill_and_restart();
    player.run_until([] { return globals().loaded; });
    EXPECT_FALSE(globals().tutorial);
}

class Tutorial : public GameTest {
protected:
    // The device and the replaced table are set before launch because the game picks them up when
    // it starts.
    Tutorial() {
        machine.device.os = OsKind::android;
        set_data_file("bal_battle_bunker.txt", "1|1\n");
        launch();
    }

    // A goal that has already been passed counts as reached, so tests that need the exact step
    // compare tutorial_step afterwards. The assertion leaves only this function; a caller that
    // must stop too wraps the call in ASSERT_NO_FATAL_FAILURE.
    void play_to(TutorialStep goal) {
        ASSERT_TRUE(play_tutorial(player, goal)) << "stuck at step " << static_cast<int>(globals().tutorial_step);
    }
};

TEST_F(Tutorial, NamesItsStepAtEveryAttemptToSetItUp) {
    play_to(build_tank_floor);
    // The step waits for the add-floor dialog's rows.
    EXPECT_GT(std::ranges::count_if(machine.log.lines,
                                    [](const std::string& line) { return line.starts_with("tutorial_step = 3 -> "); }),
              1);
}

enum class Interruption { kill, quit, system_pause };

class InterruptedTutorial : public Tutorial, public testing::WithParamInterface<Interruption> {
protected:
    // Quitting goes through restart, not quit(), because the test plays on at once and needs a
    // running game.
    void interrupt() {
        switch (GetParam()) {
        case Interruption::kill: return kill();
        case Interruption::quit: return player.restart();
        case Interruption::system_pause: return system_pause();
        }
    }
};

// Interrupts each step twice: once when it is reached, and again ten frames after its hand was
// followed. Balances noted along the way then show whether a repeated step paid or charged a
// second time.
TEST_P(InterruptedTutorial, IsFinishedFromEveryStepAndPaysOnce) {
    play_to(welcome);
    const double premium_at_start = player_premium();
    int coins_before_battle = 0;
    int xp_before_battle = 0;
    for (TutorialStep step = welcome; step != finish; step = after(step)) {
        SCOPED_TRACE(static_cast<int>(step));
        ASSERT_NO_FATAL_FAILURE(play_to(step));
        if (step == confirm_hurry) {
            // The steps so far have been interrupted twice each, and still the premium gained is
            // 1. A payment repeated after a restart would make it 2 or more.
            EXPECT_EQ(player_premium(), premium_at_start + 1);
        }
        // Noted on arrival, before this step is interrupted, so that the sums after the loop
        // contain the battle's reward and nothing from earlier steps.
        if (step == open_map) {
            coins_before_battle = player_coins();
            xp_before_battle = player_xp();
        }
        interrupt();
        // And once more while what the step started is under way, such as the digging or the lift's ride.
        ASSERT_NO_FATAL_FAILURE(play_to(step));
        follow_hand(player);
        run_frames(10);
        interrupt();
    }
    play_to(finish);

    const MissionReward reward = fight_get_mission_reward(1);
    EXPECT_EQ(player_coins(), coins_before_battle + reward.coins);
    EXPECT_EQ(player_xp(), xp_before_battle + reward.xp);
    EXPECT_EQ(io_int(Section::user, "areas_conquered"), 1);
    EXPECT_EQ(io_int(Section::achievements, AchievementType::win_battle), 1);
    EXPECT_EQ(level_get_storage_total(), 0);
    // Starts anew from the saves, so that the counts below show what was stored: floors or
    // officers created twice by a repeated step would raise them.
    start_in_bunker();
    EXPECT_EQ(level_count(), 4);
    EXPECT_EQ(count<BunkerOfficer>(), 1);
}

INSTANTIATE_TEST_SUITE_P(By, InterruptedTutorial,
                         testing::Values(Interruption::kill, Interruption::quit, Interruption::system_pause));

TEST_F(Tutorial, GoesOnWithTheHarvestWhenTheTankIsFinishedMeanwhile) {
    play_to(confirm_hurry);
    const double premium_before = player_premium();
    // The hour passes while the game is closed, and the production ends in that time. The next
    // play_to therefore returns at harvest, beyond its goal, and the premium stays as it was.
    player.restart(3600);
    play_to(confirm_hurry);
    EXPECT_EQ(globals().tutorial_step, harvest);
    EXPECT_EQ(player_premium(), premium_before);
    play_to(open_map);
}

TEST_F(Tutorial, SkipsTheHurryingWhenThePlayerWaits) {
    play_to(hurry_production);
    // Here the clock jumps while the game is running, unlike the restart in the test above.
    skip(3600);
    run_until([] { return globals().tutorial_step == harvest; });
    play_to(open_map);
    EXPECT_EQ(level_get_storage_total(), 1);
}

// The fixed seed makes the sequence of moves the same on each run. Taps land anywhere on the
// display, mixed with the back key on every fiftieth move, pauses, kills and now and then a proper
// step by the hand.
TEST_F(Tutorial, IsNotDerailedByStrayTapsAndInterruptions) {
    Random fingers(7);
    // Ends early once the tutorial is over, which counts only when the game is loaded, as a kill
    // may have just restarted it. After 6000 moves, play_to below finishes whatever is left.
    for (int move = 0; move < 6000 && !(globals().loaded && !globals().tutorial); ++move) {
        player.tap({fingers.real(0, screen_width()), fingers.real(0, screen_height)});
        if (move % 50 == 0) press_key(Key::back);
        if (fingers.whole(0, 5) == 0) follow_hand(player);
        if (fingers.whole(0, 200) == 0) system_pause();
        if (fingers.whole(0, 200) == 0) player.kill_and_restart(fingers.whole(0, 40));
    }
    play_to(finish);
    EXPECT_EQ(io_int(Section::user, "areas_conquered"), 1);
}

TEST_F(Tutorial, LetsARefusalBeClosedAndAsksAgain) {
    play_to(build_tank_floor);
    const int purse = player_coins();
    // With the purse empty, the tap that the hand asks for is answered by a popup. The guide has
    // to be gone while that is open, and the same coins are handed back before the tutorial goes
    // on.
    coins(-purse);
    follow_hand(player);
    run_until([] { return exists<Popup>() && first<Popup>()->at_rest(); });
    EXPECT_FALSE(exists<TutorialGuide>());
    tap(*the<Popup>().btn_ok);
    coins(purse);
    play_to(add_floor);
    EXPECT_EQ(globals().tutorial_step, add_floor);
    play_to(open_map);
}

class BattleHints : public BattleTest {
protected:
    // Puts the working Tutorials into the running game's port, so that the hints really appear in
    // the battle.
    BattleHints() { install<Tutorials>(game().ports->tutorial); }

    // Waits for the guide, then gives the hand two seconds before checking that neither bubble nor
    // guide hides the fingertip. Following the hand once must end the hint and leave the battle
    // running.
    void expect_hint_to_end_by_following_the_hand() {
        run_until([] { return exists<TutorialGuide>(); });
        run_seconds(2);
        const Vec2 fingertip = the<PointingHand>().position();
        EXPECT_FALSE(the<TutorialGuide>().bubble_box().contains(fingertip) || the<TutorialGuide>().covers(fingertip));
        follow_hand(player);
        EXPECT_FALSE(exists<TutorialGuide>() || exists<TutorialHand>() || globals().tutorial);
        EXPECT_TRUE(globals().game_running);
    }
};

TEST_F(BattleHints, TeachTheGradePicker) {
    // A stored 0 makes the hint due again. It has to be set before the fight that should show it.
    io_set(Section::general, "showed_tutorial_units", 0);
    fight(mission_without_aliens, {{UnitName::ship_2, 1}});
    expect_hint_to_end_by_following_the_hand();
}

TEST_F(BattleHints, TeachTheCentreTower) {
    io_set(Section::general, "showed_rockets_hint", 0);
    // The list fills three places in order, with the rocket in the middle one and the outer two
    // empty.
    fight(mission_without_aliens, {{UnitName::tank_1, 1}}, {std::nullopt, UnitName::rocket_1, std::nullopt});
    place(FightParty::alien, UnitName::ship_1, 200);
    expect_hint_to_end_by_following_the_hand();
}

class RocketIntro : public GameTest {
protected:
    void visit_troops() {
        go_to(Screen::troops);
        run_seconds(1);
    }
};

// Covers four visits to the troops screen: without the flag nothing starts, with it the intro
// runs, after a pause it begins again at the rocket tab, and once completed it stays away.
TEST_F(RocketIntro, RunsOnceAfterTheFirstRocketAndAfreshWhenInterrupted) {
    machine.device.os = OsKind::android;
    preset(Section::user, "showed_mission_hint", 1);
    start_in_bunker();
    visit_troops();
    EXPECT_FALSE(globals().tutorial);

    io_set(Section::user, "tutorial_show_intro_rocket", 1);
    visit_troops();
    follow_hand(player);
    run_seconds(2);
    tap(the<BtnMission>());
    EXPECT_FALSE(popup_open()) << "the start button answered";
    system_pause();
    EXPECT_FALSE(globals().tutorial);

    visit_troops();
    EXPECT_EQ(dynamic_cast<MissionUnitTab&>(*the<PointingHand>().parent).type, UnitType::rocket);
    // The number of moves is capped, so an intro that never ends fails the check below and does
    // not hang the test.
    for (int move = 0; move < frames(5) && globals().tutorial; ++move) follow_hand(player);
    EXPECT_FALSE(globals().tutorial || exists<TutorialGuide>());

    // Setting the flag again after a completed intro must have no effect, even in a newly started
    // game.
    io_set(Section::user, "tutorial_show_intro_rocket", 1);
    start_in_bunker();
    visit_troops();
    EXPECT_FALSE(globals().tutorial);
}

} // namespace
} // namespace garrison
