/*
 * Takes the quests through their events, rewards, banners and screen. start_at_level sets a level
 * with matching experience before the game starts, solve_first and solve_second send the events
 * that fulfil quests 1 and 2, and quest and row look up a level's progress and its row on the
 * screen. Goals of several levels can be open and counting at once, but only the active quest can
 * be collected, and collecting it makes the next one active.
 */
#include "bunker/hud/ui_reward_item.h"
#include "campaign/battle/booster_inventory.h"
#include "floors/economy.h"
#include "foundation/ports/progress_port.h"
#include "foundation/screens/room_transition.h"
#include "progression/achievements/achievements.h"
#include "progression/quests/quest_collect_item.h"
#include "progression/quests/quest_handler.h"
#include "progression/quests/quest_info_item.h"
#include "progression/quests/quest_item.h"
#include "support/game_test.h"

namespace garrison {
namespace {

using enum QuestCommand;

class Quests : public GameTest {
protected:
    void start_at_level(int level) {
        preset(Section::user, "level", level);
        // A level takes 100 points, so level 1 starts at 0 and level 2 at 100.
        preset(Section::user, "xp", 100 * (level - 1));
        start_in_bunker();
    }
    static void solve_first() {
        quest_add_amount(build, "tank_floor");
        quest_add_amount(produce, "tank_1");
        quest_add_amount(winbattle, "conquer");
    }
    static void solve_second() {
        quest_add_amount(build, "living_floor_1");
        quest_add_amount(winbattle, "conquer", 2);
    }
    static const Quest& quest(int level) { return the<QuestHandler>().open_quests().at(level); }
    static QuestItem& row(int level) {
        // The result is dereferenced unchecked, so the quest screen has to be open with a row for
        // this level.
        return *first<QuestItem>([level](const QuestItem& item) { return item.quest_level() == level; });
    }
    void open_screen() {
        room_transition(TransitionName::quests);
        run_seconds(2);
    }
};

TEST_F(Quests, GoalsCountOnlyTheirOwnEventsFromTheirOpeningAndSurviveACrash) {
    start_at_level(1);
    // Five victories count as 1, since the goal is capped at what it asks for. They come before
    // level 2 is reached, so quest 2 starts from 0. The build event names a unit, not the floor
    // that the goal wants, and counts for nothing.
    quest_add_amount(winbattle, "conquer", 5);
    quest_add_amount(build, "tank_1");
    xp(100);
    EXPECT_EQ(quest(1).goals[0].amount, 0);
    EXPECT_EQ(quest(1).goals[2].amount, 1);
    EXPECT_EQ(quest(2).goals[1].amount, 0);

    // A negative amount is ignored: quest 2 ends up at 1 and not at -2, and the solved goal of
    // quest 1 stays solved.
    quest_add_amount(winbattle, "conquer", -3);
    quest_add_amount(winbattle, "conquer");
    run_frames();
    // Only a few frames lie between the events and the kill, so progress has to be saved without
    // an orderly quit.
    kill();
    start_in_bunker();
    EXPECT_TRUE(quest(1).goals[2].solved);
    EXPECT_EQ(quest(2).goals[1].amount, 1);
    EXPECT_TRUE(quest(1).is_active());
    EXPECT_FALSE(quest(2).is_active());
}

TEST_F(Quests, OnlyASolvedActiveQuestCallsForCollectingAndEachPaysOnce) {
    start_at_level(2);
    auto& handler = the<QuestHandler>();
    const int before = player_coins();
    EXPECT_FALSE(handler.quest_collect(1));
    // Quest 2 is solved but not yet active, so there is nothing to collect until quest 1 is solved
    // as well.
    solve_second();
    EXPECT_FALSE(quest_can_be_collected());
    solve_first();
    EXPECT_TRUE(quest_can_be_collected());

    EXPECT_TRUE(handler.quest_collect(1));
    EXPECT_TRUE(quest_can_be_collected());
    EXPECT_TRUE(handler.quest_collect(2));
    EXPECT_FALSE(handler.quest_collect(2));
    EXPECT_FALSE(quest_can_be_collected());
    // 100 coins from quest 1 and 200 from quest 2. Level 2 began with 100 points, so 30 of the 130
    // are reward.
    EXPECT_EQ(player_coins(), before + 300);
    EXPECT_EQ(player_xp(), 130);
    EXPECT_EQ(booster_stock(BoosterId::repair_1), 1);
    EXPECT_EQ(achievement_get_amount(AchievementType::finish_quests), 2);
}

TEST_F(Quests, ThePreviewNamesTheRarestPartOfTheReward) {
    start_at_level(1);
    const auto& handler = the<QuestHandler>();
    EXPECT_EQ(handler.quest_get_reward(2), Reward{.coins = 200});
    EXPECT_EQ(handler.quest_get_reward(3), Reward{.premium = 3});
    EXPECT_EQ(handler.quest_get_reward(4), Reward{.xp = 40});
    // A level without a quest gives an empty reward.
    EXPECT_EQ(handler.quest_get_reward(99), Reward{});
}

TEST_F(Quests, AnUnknownBoosterWordIsNamedInTheLogAndGivesNoBooster) {
    set_data_file("bal_quests.txt", "11|a|build|1|0|0|40|shieldwall_2|0");
    start_at_level(1);
    // With no booster recognised, the preview falls back to the row's 40 points of experience.
    EXPECT_EQ(the<QuestHandler>().quest_get_reward(1), Reward{.xp = 40});
    EXPECT_TRUE(machine.log.mentions("quest_extension > DRAW: unknown reward_type! shieldwall_2 for quest_id = 1"));
}

TEST_F(Quests, ADamagedGoalIsOpenedAfresh) {
    // One saved goal is no map at all, and the other has a command that does not exist. Both have
    // to be replaced for the quest to have its three goals and be solvable.
    machine.saves->write("quests.dat", {{"11", "rubbish"}, {"12", ValueMap{{"id", "12"}, {"command", "dance"}}}});
    start_at_level(1);
    solve_first();
    EXPECT_EQ(quest(1).goals.size(), 3U);
    EXPECT_TRUE(quest_can_be_collected());
}

TEST_F(Quests, BannersComeOneAtATimeAndATapOpensThatQuest) {
    start_at_level(2);
    quest_add_amount(build, "tank_floor");
    quest_add_amount(produce, "tank_1");
    // The two victories sent here also fulfil the goal that quest 1 still lacks, so a single event
    // solves both quests and two banners are due at once.
    solve_second();
    run_seconds(1);
    EXPECT_THAT(texts(), testing::Contains(quest(1).title()));
    EXPECT_EQ(count<QuestInfoItem>(), 1);
    run_seconds(6);
    EXPECT_THAT(texts(), testing::Contains(quest(2).title()));

    tap(the<QuestInfoItem>());
    run_seconds(2);
    EXPECT_FALSE(globals().quest_info);
    EXPECT_FALSE(row(1).is_extended());
    EXPECT_TRUE(row(2).is_extended());

    // A plain restart forgets which banner was tapped, and the active quest is the one unfolded
    // again.
    room_restart();
    run_seconds(2);
    EXPECT_TRUE(row(1).is_extended());
    EXPECT_FALSE(row(2).is_extended());
}

TEST_F(Quests, CollectingOnTheScreenBlocksOtherCollectsAndThenShowsTheNextQuest) {
    start_at_level(2);
    solve_first();
    solve_second();
    open_screen();
    const int before = player_coins();
    tap(the<BtnQuestCollect>());
    EXPECT_EQ(player_coins(), before + 100);

    // Folds the collected row and unfolds the next, whose button must still pay nothing while the
    // first collection is under way.
    row(1).toggle();
    row(2).toggle();
    run_seconds(0.5);
    tap(*first<BtnQuestCollect>([](const BtnQuestCollect& button) { return button.enabled; }));
    EXPECT_EQ(player_coins(), before + 100);

    run_seconds(3);
    ASSERT_EQ(count<BtnQuestCollect>(), 1);
    EXPECT_TRUE(row(2).is_extended());
    tap(the<BtnQuestCollect>());
    // Killed right after the tap, so the payment and the collected mark must already be saved.
    kill();
    start_in_bunker();
    EXPECT_EQ(player_coins(), before + 300);
    EXPECT_TRUE(quest(2).is_collected());
}

TEST_F(Quests, EachPointOfExperienceFliesAsAMarkUpToALimitAndAHugeRewardOpensTheNextQuests) {
    // Quest 1 gives 40 points, few enough for a mark each. Quest 2 gives 100,000, which meets the
    // limit on marks and also lifts the player past level 3, so that quest 3 opens.
    set_data_file("bal_quests.txt",
                  "11|a|build|1|0|0|40|null|0\n21|a|build|2|0|0|100000|null|0\n31|a|build|3|0|1|0|null|0");
    start_at_level(2);
    open_screen();
    const auto collect_shown = [this] {
        tap(*first<BtnQuestCollect>([](const BtnQuestCollect& button) { return button.visible; }));
    };
    collect_shown();
    EXPECT_EQ(count<UiRewardItem>(), 40U);
    run_seconds(3);

    collect_shown();
    EXPECT_EQ(count<UiRewardItem>(), static_cast<std::size_t>(BtnQuestCollect::most_xp_icons));
    run_seconds(3);
    EXPECT_TRUE(row(3).is_extended());
}

} // namespace

} // namespace garrison
