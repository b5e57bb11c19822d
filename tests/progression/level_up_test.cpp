/*
 * Checks that rising two levels at once shows the cards of both and pays the reward of the last
 * one exactly once, whether the player waits, leaves early or the game is killed. gain_two_levels
 * starts a game without coins and returns when the level-up screen appears, which is before the
 * reward is paid; wait_until_ready then runs on until the screen can be closed.
 */
#include "floors/economy.h"
#include "foundation/layout.h"
#include "progression/level_up/init_level_up.h"
#include "progression/shop/shop_handler.h"
#include "support/game_test.h"

namespace garrison {
namespace {

class LevelUp : public GameTest {
protected:
    /// From level 1 to level 3, whose reward is 30 coins.
    void gain_two_levels() {
        quit();
        preset(Section::user, "coins", 0);
        start_in_bunker();
        xp(200);
        run_until([] { return exists<InitLevelUp>(); });
    }
    void wait_until_ready() {
        run_until([] { return the<InitLevelUp>().is_ready(); });
    }
};

TEST_F(LevelUp, ShowsTheCardsOfAllNewLevelsAndPaysTheLastOnesRewardOnce) {
    gain_two_levels();
    EXPECT_EQ(count<LevelUpUnlocked>(), std::ssize(items_get_unlocked(2)) + std::ssize(items_get_unlocked(3)));
    // Before the screen is ready, a tap on its close button neither leaves nor pays.
    tap(the<BtnClose>());
    EXPECT_EQ(current_screen(), Screen::level_up);
    EXPECT_EQ(player_coins(), 0);
    wait_until_ready();
    EXPECT_EQ(player_coins(), 30);

    // A visit to the shop and back brings the screen up again, now without cards and without a
    // second payment.
    shop_open_tab(ShopTabKind::coins);
    run_frames(2);
    press_key(Key::back);
    wait_until_ready();
    EXPECT_EQ(count<LevelUpUnlocked>(), 0);
    tap(the<BtnClose>());
    run_seconds(1);
    EXPECT_EQ(current_screen(), Screen::bunker);
    EXPECT_EQ(player_coins(), 30);
}

TEST_F(LevelUp, LeavingEarlyStillPays) {
    gain_two_levels();
    press_key(Key::back);
    EXPECT_EQ(current_screen(), Screen::bunker);
    EXPECT_EQ(player_coins(), 30);
}

TEST_F(LevelUp, ACrashBeforeTheRewardPaysItAtTheNextStartOnly) {
    gain_two_levels();
    run_seconds(1);
    kill();
    // The first start makes up for the lost reward. The second would show 60 coins if it were paid
    // again.
    for (int start = 0; start < 2; ++start) {
        start_in_bunker();
        EXPECT_EQ(player_coins(), 30);
    }
}

TEST_F(LevelUp, TheCardsDragNoFurtherThanTheirEnds) {
    gain_two_levels();
    wait_until_ready();
    const Vec2 home = the<LevelUpUnlocked>().position();
    drag(home, home + Vec2{300, 0});
    EXPECT_EQ(the<LevelUpUnlocked>().position(), home);

    // Far more swipes than the cards need, so they end up against their limit.
    for (int swipe = 0; swipe < 100; ++swipe) drag(home + Vec2{500, 0}, home);
    double right_end = 0;
    for (const LevelUpUnlocked& card : all<LevelUpUnlocked>()) right_end = card.box().right();
    EXPECT_NEAR(right_end, column_right() - 2 * padding, 0.01);
}

} // namespace

} // namespace garrison
