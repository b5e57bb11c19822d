/*
 * Drives the achievements with a small balance table of its own: amounts are added by type,
 * reached tiers are claimed, and the tests compare the payments, the stored amounts, the order of
 * the current tiers and the rows on the screen. The fixture's claim and current_ids work without
 * the screen, while later tests enter it with room_transition and tap its buttons. The tiers of a
 * type follow one another, the next becoming current once the one before it is claimed.
 */
#include "art/atlas.h"
#include "campaign/battle/booster_inventory.h"
#include "floors/economy.h"
#include "foundation/layout.h"
#include "foundation/ports/progress_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/tables/tables.h"
#include "foundation/text/lang.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_picture.h"
#include "progression/achievements/achievements.h"
#include "support/game_test.h"

namespace garrison {
namespace {

using enum AchievementType;

class Achievements : public GameTest {
protected:
    void SetUp() override {
        machine.device.os = OsKind::android;
        // Some tiers list rewards that must not be paid, so that a wrong choice shows in the
        // totals. Tier 1 of win_battle has 999 coins beside 1 premium and pays the premium; tier 2
        // has 9 premium beside 500 coins and a booster and pays the latter two.
        set_data_file("bal_achievements.txt", "1|win_battle|1|5|999|1|null|0\n2|win_battle|2|10|500|9|repair|2\n"
                                              "3|win_battle|3|20|0|3|null|0\n4|win_battle|4|40|0|44|null|0\n"
                                              "5|game_time|1|60|0|1|null|0\n9|population|1|2|0|7|null|0\n"
                                              "10|population|2|4|500|0|repair|2");
        start_in_bunker();
    }
    // The result of find is dereferenced unchecked, so the id has to be in the table.
    static bool claim(int id) { return achievement_claim(*tables().achievements.find(&AchievementRow::id, id)); }
    static std::vector<int> current_ids() {
        std::vector<int> ids;
        for (const AchievementRow* tier : achievement_current_tiers()) ids.push_back(tier->id);
        return ids;
    }
};

TEST_F(Achievements, AReachedTierPaysOnceEitherPremiumOrCoinsWithABooster) {
    const int coins_before = player_coins();
    const double premium_before = player_premium();
    // 4 falls short of the first goal, 5. The 6 added later make 10, which reaches the goals of
    // tiers 1 and 2 together, so something is still solved after tier 1 is claimed and nothing is
    // after tier 2.
    achievement_add(win_battle, 4);
    EXPECT_FALSE(achievement_is_any_solved());
    EXPECT_FALSE(claim(1));
    achievement_add(win_battle, 6);
    EXPECT_TRUE(claim(1));
    EXPECT_FALSE(claim(1));
    EXPECT_TRUE(achievement_is_any_solved());
    EXPECT_TRUE(claim(2));
    EXPECT_FALSE(achievement_is_any_solved());
    EXPECT_EQ(player_coins(), coins_before + 500);
    EXPECT_EQ(player_premium(), premium_before + 1);
    EXPECT_EQ(booster_stock(booster_of(BoosterKind::repair, 2)), 1);

    // The amount stands at 17 before the reset, which takes it back to 10, the goal of the last
    // claimed tier, and not to 0. The new start shows that this and the claims were saved.
    achievement_add(win_battle, 7);
    achievement_reset(win_battle, false);
    start_in_bunker();
    EXPECT_EQ(achievement_get_amount(win_battle), 10);
    EXPECT_FALSE(claim(2));
}

TEST_F(Achievements, ATypeThatTheTableLacksIsIgnored) {
    const ValueMap before = io_section(Section::achievements);
    achievement_add(lose_battle);
    achievement_reset(lose_battle, true);
    // The type is known here, but the table gives it only the tiers 1 to 4.
    achievement_solve(win_battle, 5);
    EXPECT_EQ(io_section(Section::achievements), before);
}

TEST_F(Achievements, TheClaimableComeFirstAndTheFinishedLast) {
    achievement_add(population, 2);
    // Population has reached the goal of id 9, which therefore leads. Ids 1 and 5 are still short
    // of theirs and follow in the table's order.
    EXPECT_THAT(current_ids(), testing::ElementsAre(9, 1, 5));
    achievement_add(win_battle, 40);
    for (const int id : {1, 2, 3, 4}) claim(id);
    // Id 4 is the last tier of its type, so nothing replaces it once it is claimed: it stays
    // listed, but behind the unfinished id 5.
    EXPECT_THAT(current_ids(), testing::ElementsAre(9, 5, 4));
}

TEST_F(Achievements, OnlyTheMinutesPlayedCount) {
    // Twice ten minutes and then five are played, which makes 25. The hour after each pause must
    // add nothing, whether the game then runs on, as in the loop, or is started anew, as after it.
    for (int visit = 0; visit < 2; ++visit) {
        skip(10 * 60);
        system_pause();
        skip(3600);
        run_frames();
    }
    skip(5 * 60);
    system_pause();
    skip(3600);
    start_in_bunker();
    EXPECT_NEAR(achievement_get_amount(game_time), 25, 0.2);
}

TEST_F(Achievements, AClaimedRowBlocksTheOthersUntilItsNextTierReplacesIt) {
    // 10 reaches two tiers of win_battle, so the top row has a second one to claim after the
    // first.
    achievement_add(win_battle, 10);
    achievement_add(population, 2);
    room_transition(TransitionName::achievements);
    run_seconds(2);
    // Kept as a plain position, because the test goes on tapping the same place after the row
    // there has been replaced.
    const Vec2 top_button = the<BtnAchievementCollect>().position();
    tap(top_button);
    // This tap is meant for the row below, which could be claimed but is blocked while the top one
    // is on its way out.
    tap(top_button + Vec2{0, 300});
    EXPECT_TRUE(achievement_is_solved(win_battle, 1));
    EXPECT_FALSE(achievement_is_solved(population, 1));

    run_seconds(2);
    // One row for each type in the table: win_battle, game_time and population.
    EXPECT_EQ(count<Achievement>(), 3);
    tap(top_button);
    EXPECT_TRUE(achievement_is_solved(win_battle, 2));
}

TEST_F(Achievements, TheLastTierShowsItsRewardOnlyUntilItIsClaimed) {
    // Only the last tier of win_battle has a reward of 44, so counting that text tells whether its
    // reward shows.
    const auto shown_rewards = [this] { return std::ranges::count(texts(), "44"); };
    achievement_add(win_battle, 40);
    for (const int id : {1, 2, 3}) claim(id);
    room_transition(TransitionName::achievements);
    run_seconds(2);
    EXPECT_EQ(shown_rewards(), 1);

    tap(the<BtnAchievementCollect>());
    run_seconds(4);
    EXPECT_TRUE(achievement_is_solved(win_battle, 4));
    EXPECT_FALSE(the<BtnAchievementCollect>().enabled);
    EXPECT_EQ(shown_rewards(), 0);

    // Entering the screen again builds its rows afresh, so this checks a tier that was finished
    // before the screen opened, not one claimed on it.
    room_transition(TransitionName::back);
    run_seconds(1);
    room_transition(TransitionName::achievements);
    run_seconds(2);
    EXPECT_EQ(shown_rewards(), 0);
}

TEST_F(Achievements, ADescriptionWrapsAtTheBarsWidthAboveTheBarAndClearOfTheRewardColumn) {
    const std::string booster_grade = lang("ui_booster_level") + " 2";
    const struct {
        const char* what;
        int id;
        double goal;
        std::vector<std::string> reward; ///< What the row's reward column shows.
        bool beside_the_reward;          ///< Its lines stand level with the reward column.
    } cases[] = {
        // The first tier is open, the second follows once that is claimed.
        {"below a premium reward", 9, 2, {"7", "reward_premium"}, false},
        {"beside coins and a booster", 10, 4, {"500", booster_grade, "reward_coins", "booster_icon"}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        if (test.id == 10) {
            // 4 reaches the goals of both population tiers, and claiming id 9 makes id 10 the one
            // on the screen.
            achievement_add(population, 4);
            claim(9);
        }
        room_transition(TransitionName::achievements);
        run_seconds(2);
        const std::vector<Drawn>& drawn = player.layout();
        const std::string text = lang(string_append("txt_achdescription_", test.id), test.goal) + ".";
        const auto description = std::ranges::find(drawn, text, &Drawn::name);
        ASSERT_NE(description, drawn.end());
        // The layout holds display coordinates while actors have room coordinates. Adding
        // view_top() takes the description's centre into the room to find its row, and on_display
        // takes the row's corner the other way.
        const Achievement* row_actor = first<Achievement>([&](const Achievement& row) {
            return row.box().contains(description->box.centre() + Vec2{0, view_top()});
        });
        ASSERT_NE(row_actor, nullptr);
        const Rect box = row_actor->box();
        const Vec2 corner = on_display({box.left, box.top});
        const Rect row{corner.x, corner.y, box.width, box.height};
        int rewards = 0;
        for (const Drawn& reward : drawn) {
            const bool of_the_reward = std::ranges::find(test.reward, reward.name) != test.reward.end();
            // Short texts such as "7" may be drawn elsewhere too, so only matches in the right
            // half of this row count as its reward.
            if (!of_the_reward || !row.contains(reward.box.centre()) || reward.box.left < row.centre().x) continue;
            EXPECT_FALSE(description->box.overlaps(reward.box)) << reward.name;
            if (test.beside_the_reward) {
                EXPECT_LT(description->box.right(), reward.box.left) << reward.name;
            }
            ++rewards;
        }
        // The count also keeps the loop above from passing just because it found nothing. The
        // first case expects 2 matches, the second 4 + 1 = 5.
        EXPECT_EQ(rewards,
                  test.reward.size() + (test.beside_the_reward ? 1 : 0)); // A booster has a tile and a picture.

        const BtnAchievementCollect* claim_button = first<BtnAchievementCollect>(
            [&](const BtnAchievementCollect& button) { return row_actor->box().contains(button.position()); });
        ASSERT_NE(claim_button, nullptr);
        const Rect art = claim_button->art_box();
        const Vec2 button_corner = on_display({art.left, art.top});
        const Rect button{button_corner.x, button_corner.y, art.width, art.height};
        EXPECT_FALSE(description->box.overlaps(button));
        // The bar is drawn in pieces.
        std::optional<Rect> bar;
        // Joins the pieces into the smallest rectangle around them. Rect takes a width and a
        // height, so pieces from 10 to 20 and from 20 to 60 give a left of 10 and a width of 60 -
        // 10 = 50.
        for (const Drawn& piece : drawn) {
            if (piece.name != "ui_bar" || !row.contains(piece.box.centre())) continue;
            const Rect& box = piece.box;
            bar = bar ? Rect{std::min(bar->left, box.left), std::min(bar->top, box.top),
                             std::max(bar->right(), box.right()) - std::min(bar->left, box.left),
                             std::max(bar->bottom(), box.bottom()) - std::min(bar->top, box.top)}
                      : box;
        }
        ASSERT_TRUE(bar);
        EXPECT_LT(description->box.bottom(), bar->top);
        if (test.beside_the_reward) {
            // Wrapped where it is drawn, not before its scale, its lines reach nearly to the reward column's gap.
            const double room = button.left - padding - description->box.left;
            EXPECT_GT(description->box.width, 0.85 * room) << "of " << room;
        }
        // It wraps at the content width and the inset before the reward column, which the bar spans too, even
        // where nothing stands beside it.
        EXPECT_LE(description->box.right(), bar->right() + 1);
        room_transition(TransitionName::back);
        run_seconds(1);
    }
}

TEST_F(Achievements, EachKindHasAPictureOfItsOwnAndNoneIsTheMarkOfAFinishedOne) {
    std::map<std::string, AchievementType> seen;
    for (const AchievementType type : every<AchievementType>) {
        DrawList list;
        list.record_layout = true;
        Canvas canvas(list, {0, 0, 720, 1280}, atlas_pages);
        draw_achievement_picture(canvas, type, {0, 0, 164, 164});
        // The art that it is drawn from, and where in the atlas: a frame of its own.
        std::string shown;
        for (const Drawn& drawn : list.layout) {
            EXPECT_NE(drawn.name, "icon_achievement") << spelling(type) << " shows the mark of a finished row";
            shown += drawn.name;
            for (const DrawnPiece& piece : drawn.pieces)
                shown += string_append(" ", piece.texels.left, ",", piece.texels.top);
        }
        // emplace leaves an existing entry alone, so on a clash before still names the type that
        // had this picture first.
        const auto [before, fresh] = seen.emplace(shown, type);
        EXPECT_TRUE(fresh) << spelling(type) << " looks like " << spelling(before->second);
    }
}

} // namespace

} // namespace garrison
