/*
 * Runs the shop in a headless game and checks what taps do to purses, booster stock and the active
 * tab. Most tests start from balances written into the saves, open one tab and then find offers by
 * the price at the end of their label. The popup test starts in the bunker instead and follows
 * both answers of the offer popup.
 */
#include "campaign/battle/booster_inventory.h"
#include "floors/economy.h"
#include "foundation/buttons/btn_plate.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/shop_port.h"
#include "progression/achievements/achievements.h"
#include "progression/shop/shop_booster.h"
#include "progression/shop/shop_handler.h"
#include "progression/shop/shop_tab_bar.h"
#include "support/game_test.h"

namespace garrison {
namespace {

class ShopScreen : public GameTest {
protected:
    // The balances have to be in the saves before the start, since the game reads them from there.
    // The second at the end gives the tab time to settle before a test looks for buttons.
    void open(ShopTabKind tab, int premium_owned) {
        preset(Section::user, "premium", premium_owned);
        preset(Section::user, "coins", 0);
        start_in_bunker();
        shop_open_tab(tab);
        run_seconds(1);
    }
    // Takes the first visible button whose label ends with the price. A short price also matches
    // longer ones, as "0" would match "200", so pass one that is unique on the open tab.
    static BtnPlate& offer(std::string_view price) {
        return *first<BtnPlate>(
            [price](const BtnPlate& button) { return button.visible && button.content.ends_with(price); });
    }
};

TEST_F(ShopScreen, APackCostsItsPriceAndIsNoEarning) {
    open(ShopTabKind::coins, 200);
    // Pressing an offer and letting go elsewhere must not buy; only the full tap below does.
    press(offer("200").position());
    release(screen_centre());
    EXPECT_EQ(player_coins(), 0);
    tap(offer("200"));
    EXPECT_EQ(player_coins(), 4000);
    EXPECT_EQ(player_premium(), 0);
    EXPECT_EQ(achievement_get_amount(AchievementType::earn_money), 0);
}

TEST_F(ShopScreen, BeingShortShowsAHintThatShieldsTheOffersAndLeadsToThePremiumTab) {
    open(ShopTabKind::coins, 199);
    tap(offer("200"));
    run_seconds(1);
    // With 199 premium this offer is affordable, so the unchanged balances below show that the
    // hint caught the tap.
    tap(offer("10"));
    EXPECT_EQ(player_coins(), 0);
    EXPECT_EQ(player_premium(), 199);

    tap(*the<Hint>().btn_ok);
    run_seconds(1);
    EXPECT_EQ(the<ShopTabBar>().active_tab(), ShopTabKind::premium);
    EXPECT_THAT(texts(), testing::Contains("@ 199"));
}

TEST_F(ShopScreen, TheLastBoostersGradesCanBeScrolledToAndBought) {
    open(ShopTabKind::booster, 10);
    const Vec2 last_button{the<BtnExtend>().x, screen_height - 80};
    tap(last_button);
    run_seconds(1);
    // The drag goes 400 upwards, which brings the rows that the extend button added into view.
    drag(screen_centre() + Vec2{0, 400}, screen_centre());
    run_seconds(1);
    tap(offer("3"));
    EXPECT_EQ(booster_stock(BoosterId::spawn_3), 1);
    EXPECT_EQ(player_premium(), 7);
}

TEST_F(ShopScreen, TheOfferPopupOpensItsCurrencysTabOrCallsBack) {
    start_in_bunker();
    bool aborted = false;
    const Callback note_abort{&the<ShopHandler>(), [&aborted] { aborted = true; }};
    show_popup_shop(screen_centre(), Currency::coins, note_abort);
    run_seconds(1);
    EXPECT_THAT(the<Popup>().content, testing::HasSubstr("{}"));
    tap(*the<Popup>().btn_abort);
    run_seconds(1);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(current_screen(), Screen::bunker);

    show_popup_shop(screen_centre(), Currency::coins);
    run_seconds(1);
    tap(*the<Popup>().btn_ok);
    run_seconds(1);
    EXPECT_EQ(the<ShopTabBar>().active_tab(), ShopTabKind::coins);
    EXPECT_FALSE(globals().shop_active_tab);
}

} // namespace

} // namespace garrison
