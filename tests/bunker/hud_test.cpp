/*
 * Exercises the controls and displays that lie over the bunker floors, from page turning and
 * scroll arrows to balances, experience and flying rewards. Most tests start a bunker of known
 * size, change a stored value or tap a control, and let time run before reading actors or texts,
 * since much of what is shown moves gradually. The paging arithmetic is tested on its own, without
 * a game.
 */
#include "art/icons.h"
#include "bunker/bunker_test.h"
#include "bunker/floor_window.h"
#include "bunker/hud/bunker_ui_qa.h"
#include "bunker/hud/navigation.h"
#include "bunker/hud/navigation_level.h"
#include "bunker/hud/status_bar.h"
#include "bunker/hud/ui_collectable.h"
#include "bunker/hud/ui_reward_item.h"
#include "floors/economy.h"
#include "foundation/layout.h"
#include "support/spies.h"

namespace garrison {
namespace {

using HudTest = BunkerTest;
using testing::Contains;
using testing::HasSubstr;

TEST(NavigationPage, FramesFiveFloorsWithinThePage) {
    struct Case {
        int site, floor_count, middle;
        FloorSpan block;
    };
    // A page holds 20 floors and spans exclude their end. Middle floor 10 gives {8, 13}, two
    // floors on either side. Near a page's edge the block shifts instead of shrinking: 1 gives {0,
    // 5} and 19 gives {15, 20}. With 44 floors the last page has just four, 40 to 43, so all four
    // are framed. Floor 19 is not on page 1, which starts at 20, so the block is empty.
    for (const auto& [site, floor_count, middle, block] :
         {Case{0, 45, 1, {0, 5}}, Case{0, 45, 10, {8, 13}}, Case{0, 45, 19, {15, 20}}, Case{2, 45, 44, {40, 45}},
          Case{2, 44, 43, {40, 44}}, Case{1, 45, 19, {}}}) {
        EXPECT_EQ(active_block(navigation_page(site, floor_count), middle), block) << "middle floor " << middle;
    }
}

TEST_F(HudTest, TheNavigationBarTurnsPagesAndJumpsToAFloor) {
    start_with_floors(25);
    tap(the<BunkerUiNavigation>());
    EXPECT_EQ(count<BunkerUiNavigationLevel>(), 20);
    // The site button below the centre turns to the next page: of 25 floors, 20 fill the first
    // page and 5 remain.
    tap(*first<BunkerUiNavigationSite>([](const Actor& button) { return button.y > screen_centre().y; }));
    EXPECT_EQ(count<BunkerUiNavigationLevel>(), 5);

    run_seconds(0.2);
    tap(the<BunkerUiNavigationLevel>());
    EXPECT_EQ(middle_floor_number(), 20);
    EXPECT_FALSE(the<BunkerUiNavigation>().extended());
    EXPECT_EQ(globals().current_view, BunkerView::floors) << "the floor under the entry took the tap";

    tap(the<BunkerUiNavigation>());
    // Pulling the floors down brings lower numbers to the middle, so the bar returns from the page
    // of floors 20 to 24 to the full first page.
    player.drag({300, 300}, {300, 900});
    EXPECT_EQ(count<BunkerUiNavigationLevel>(), 20) << "the page follows the scroll";
}

TEST_F(HudTest, TheDownButtonStandsAWholePageBelowTheUpButton) {
    start_with_floors(4);
    tap(the<BunkerUiNavigation>());
    const auto is_up = [](const Actor& button) { return button.y < screen_centre().y; };
    const Rect up = first<BunkerUiNavigationSite>(is_up)->box();
    const Rect down = first<BunkerUiNavigationSite>([&](const Actor& button) { return !is_up(button); })->box();
    EXPECT_DOUBLE_EQ(down.top - up.bottom(), site_size * sprite::ui_navigation.height + 4)
        << "four floors leave the rest of the page empty";
}

TEST_F(HudTest, ArrowsLeadToWorkOutOfSight) {
    start_with_floors(14);
    const auto& arrows = the<UiCollectable>();
    // Gives the floors jobs of length 1 and runs past their end, so that they hold finished work
    // on return.
    const auto finish = [this](std::initializer_list<int> floors) {
        for (const int number : floors) level_find(number)->slot(1).start("tank_1", 1);
        run_seconds(2.1);
    };
    show_level(6);
    finish({5, 8});
    // Floors 5 and 8 are finished but near enough to floor 6 to need no arrow. An arrow without a
    // target reads as false.
    EXPECT_FALSE(arrows.available_up_level || arrows.available_bottom_level);
    finish({2, 4, 9, 11});
    EXPECT_EQ(arrows.available_up_level, 4);
    EXPECT_EQ(arrows.available_bottom_level, 11);

    player.tap({arrows.x, screen_height - 64});
    EXPECT_EQ(middle_floor_number(), 11);
}

TEST_F(HudTest, TheBalancesCountTheirWayToANewValue) {
    preset(Section::user, "coins", 1000);
    start_in_bunker();
    coins(500);
    run_frames();
    // The display moves by a tenth of the 500 first, from 1000 to 1050, and reaches 1500 later.
    EXPECT_THAT(texts(), Contains("1050"));
    run_seconds(2);
    EXPECT_THAT(texts(), Contains("1500"));
}

TEST_F(HudTest, TheExperienceBarSpansTheLevelUpToTheLast) {
    std::string table;
    // Level n begins at (n - 1) * 100 points. Level 2 spans 100 to 200, so 150 points fill half
    // the bar; level 99 spans 9800 to 9900, so 9825 fill a quarter. Level 100 has no successor,
    // and its bar counts as full.
    for (int level = 1; level <= 100; ++level) table += string_append(level, "|", (level - 1) * 100, "|0|0\n");
    set_data_file("bal_level_xp.txt", table);
    start_in_bunker();
    for (const auto& [level, total, share] :
         {std::tuple{1, 0, 0.0}, {2, 150, 0.5}, {99, 9825, 0.25}, {100, 9900, 1.0}}) {
        io_set(Section::user, "level", level);
        io_set(Section::user, "xp", total);
        bunker_status_bar_refresh();
        run_seconds(2);
        EXPECT_DOUBLE_EQ(the<BunkerStatusBar>().experience_share(), share) << "level " << level;
    }
    player.tap({column_left() + 100, 48});
    run_seconds(0.5);
    EXPECT_THAT(texts(), Contains(HasSubstr("9900/9900")));
}

TEST_F(HudTest, TheQuestShortcutInvitesOnlyUntilItsFirstUse) {
    start_in_bunker();
    tap(the<BunkerUiQa>());
    EXPECT_EQ(current_screen(), Screen::quests);
    start_in_bunker();
    spy_on_progress();
    run_frames();
    EXPECT_FALSE(the<BunkerUiQa>().visible);
}

TEST_F(HudTest, ARewardFindsItsCounterWhileTheFloorsScroll) {
    start_with_floors(9);
    show_reward_item(view_centre(), RewardKind::coins, 0.5);
    run_seconds(0.7);
    // Jumps while the reward is in flight. The status bar moves with the view, so a target fixed
    // at launch would now be in the wrong place.
    show_level(7);
    Vec2 last;
    run_until([&] {
        // The item is gone when the wait ends, so its position is noted frame by frame while it
        // exists.
        if (exists<UiRewardItem>()) last = the<UiRewardItem>().position();
        return !exists<UiRewardItem>();
    });
    EXPECT_TRUE(the<BunkerStatusBar>().box().contains(last));
}

} // namespace
} // namespace garrison
