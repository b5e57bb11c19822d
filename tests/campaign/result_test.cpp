/*
 * Checks what happens after a battle: rewards are paid once, records are saved, and the button
 * leads to the right screen. Each test fakes the end of a battle by filling the fight counters and
 * globals and then entering the result screen, without playing the battle. Several leave the
 * screen early, return to it or kill the game, because the booking must not depend on the count on
 * screen being watched to its end.
 */
#include "campaign/map/map.h"
#include "campaign/map/map_conquerer.h"
#include "campaign/result/init_result.h"
#include "campaign/result/result_force_bar.h"
#include "floors/economy.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/saves/statistics.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/lang.h"
#include "support/game_test.h"
#include "support/spies.h"

namespace garrison {
namespace {

using enum AchievementType;

class Result : public GameTest {
protected:
    // The coins are set to 0 before the game starts, so the totals checked later are the rewards
    // alone.
    void SetUp() override {
        preset(Section::user, "coins", 0);
        start_in_bunker();
        progress = &spy_on_progress();
    }

    // Counters and globals are filled before the transition, because the result screen works from
    // them. The reset comes first so that nothing from an earlier battle is added in.
    void end_battle(int mission_id, bool won, std::initializer_list<std::pair<const char*, int>> counters = {}) {
        stats_fight_reset();
        for (const auto& [counter, amount] : counters) stats_add(counter, amount);
        globals().mission_id = mission_id;
        globals().player_won = globals().fight_save_mission_stats = won;
        transition(TransitionName::result);
    }

    void transition(TransitionName name) {
        room_transition(name);
        run_frames();
    }

    void wait_until_ready() {
        run_until([] { return the<InitResult>().is_ready(); });
    }

    // The button appears only when the count is done, so a tap without the wait would go nowhere.
    void proceed() {
        wait_until_ready();
        tap(the<BtnResult>());
    }

    // Set anew by SetUp for each test; the fixture only points to the spy and does not own it.
    ProgressSpy* progress = nullptr;
};

TEST_F(Result, AWinIsBookedOnceThoughTheShopIsVisited) {
    end_battle(2, true, {{"fight_p_tank", 7}, {"fight_a_tank", 3}, {"fight_a_ship", 1}});
    tap(the<BtnResult>());
    EXPECT_EQ(current_screen(), Screen::result) << "the button is not there yet";
    wait_until_ready();
    // Coming back from the shop opens the result a second time, and the totals below show that it
    // is not booked again.
    transition(TransitionName::shop);
    transition(TransitionName::back);
    proceed();

    EXPECT_EQ(player_coins(), 200);
    EXPECT_EQ(player_xp(), 20);
    EXPECT_EQ(io_int(Section::user, "areas_conquered"), 1);
    EXPECT_EQ(io_int(Section::mission_stats, "2_tank_alien"), 3);
    EXPECT_EQ(io_int(Section::general, "last_map_point"), 2);
    // Tanks made all the kills and no tower fired a rocket, which earns both special wins.
    for (const AchievementType type : {achievement, win_battle_tank, win_battle_rocket}) {
        EXPECT_EQ(progress->achievements[type], 1) << spelling(type);
    }
    EXPECT_TRUE(exists<MapConquerer>());
}

TEST_F(Result, TheStatusBarCountsTheRewardWhenTheScreenDoes) {
    io_set(Section::user, "coins", 1000);
    bunker_status_bar_refresh();
    run_seconds(2);
    end_battle(2, true);
    // At this moment the bar still shows the old amount, even though the battle was won.
    run_seconds(0.5);
    EXPECT_THAT(texts(), testing::Contains("1000")) << "the header is still dropping in";
    wait_until_ready();
    EXPECT_THAT(texts(), testing::Contains("1200"));
    EXPECT_EQ(player_coins(), 1200);
}

TEST_F(Result, AResultThatWasNeverReturnedToDoesNotStandInForTheNext) {
    end_battle(1, true);
    transition(TransitionName::quests);
    EXPECT_EQ(player_coins(), 100) << "leaving before the count still pays";
    transition(TransitionName::pause);
    end_battle(2, true);
    wait_until_ready();
    // 100 for mission 1 and 200 for mission 2: the second win is paid as its own, not taken for
    // the unfinished first.
    EXPECT_EQ(player_coins(), 300);
    EXPECT_EQ(io_int(Section::user, "areas_conquered"), 2);
}

TEST_F(Result, AWinSurvivesACrashBeforeItsCount) {
    end_battle(2, true);
    // The game ends without waiting for the count, so the coins found after the restart must have
    // been saved on entering the screen.
    kill();
    start_in_bunker();
    EXPECT_EQ(player_coins(), 200);
    EXPECT_EQ(conquered_areas(MapRegion::texas), ConqueredSet{1});
}

TEST_F(Result, MixedKillsAndTowerShotsCountNoSpecialWin) {
    end_battle(2, true, {{"fight_p_tank", 1}, {"fight_p_ship", 1}, {"fight_p_rockets", 1}});
    for (const UnitType type : every<UnitType>) EXPECT_EQ(progress->achievements[win_battle_with(type)], 0);
    EXPECT_EQ(progress->achievements[achievement], 2);
}

TEST_F(Result, ADefeatPaysAQuarterOfTheCoinsAndNothingElse) {
    end_battle(3, false, {{"fight_p_tank", 7}});
    transition(TransitionName::shop);
    transition(TransitionName::back);
    wait_until_ready();
    // A win in mission 3 would pay 300, and a quarter of that is 75.
    EXPECT_THAT(texts(), testing::IsSupersetOf<std::string>({lang("ui_player_lose"), "75", "7"}));
    proceed();
    EXPECT_EQ(player_coins(), 75);
    EXPECT_EQ(player_xp(), 0);
    // The value -1 shows that no record was stored for the lost mission.
    EXPECT_EQ(io_int(Section::mission_stats, "3_tank_player"), -1);
    EXPECT_TRUE(conquered_areas(MapRegion::texas).empty());
}

TEST_F(Result, AStoredResultShowsTheRecordAndLeavesNoTrace) {
    end_battle(1, true, {{"fight_p_tank", 77}});
    proceed();
    // Clears the live counters and raises the level, so that the 77 and the single bar can come
    // only from the stored record.
    stats_fight_reset();
    io_set(Section::user, "level", 5);
    tap(the<Map>().area_of(1)->position());
    transition(TransitionName::shop);
    transition(TransitionName::back);
    wait_until_ready();
    EXPECT_THAT(texts(), testing::Contains("77"));
    EXPECT_EQ(count<ResultForceBar>(), 1) << "only tanks were open when it was won";
    EXPECT_EQ(player_coins(), 100);

    // Leaving has to drop the mission id, or the old result would stand in for the next battle,
    // which must pay its own 200.
    transition(TransitionName::pause);
    EXPECT_FALSE(globals().mission_id);
    end_battle(2, true);
    wait_until_ready();
    EXPECT_EQ(player_coins(), 300);
    EXPECT_EQ(count<ResultForceBar>(), 3);
}

TEST_F(Result, ALevelGainedComesBeforeTheMap) {
    end_battle(25, true);
    proceed();
    EXPECT_EQ(current_screen(), Screen::level_up);
}

TEST_F(Result, TheTutorialHoldsTheButtonBackAndLeadsToTheBunker) {
    globals().tutorial = true;
    end_battle(1, true);
    run_seconds(10);
    EXPECT_FALSE(the<BtnResult>().visible);
    // The button is held back for as long as the tutorial flag is set, even well after the count.
    // Once it is cleared, the way leads to the bunker and not to the map.
    globals().tutorial = false;
    proceed();
    EXPECT_EQ(current_screen(), Screen::bunker);
}

} // namespace
} // namespace garrison
