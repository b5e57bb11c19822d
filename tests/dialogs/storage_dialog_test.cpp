/*
 * Plays through the storage floor's dialog by tapping its buttons and then reads the texts, the
 * coins and the stock. Stock and balance are set through io_set before the dialog opens, and the
 * fixture's helpers look up the tab, the row or the upgrade button to tap. A sale goes from the
 * row's sell button over its amount buttons to ok and a confirmation; an upgrade needs one tap and
 * a confirmation.
 */
#include "dialog_test.h"
#include "dialogs/frame/btn_upgrade.h"
#include "dialogs/storage/storage_actions.h"
#include "dialogs/storage/storage_row.h"
#include "dialogs/storage/storage_tab.h"
#include "floors/storage.h"

namespace garrison {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StorageDialog : public DialogTest {
protected:
    static BunkerLevel& store() { return *level_find(storage); }

    // The tests keep the returned row while another tab is shown, so rows have to outlive a change
    // of tab.
    static BtnLevelStorage& row_of(UnitName unit) {
        return the_one<BtnLevelStorage>([unit](const BtnLevelStorage& row) { return row.name == unit; });
    }

    void show_tab(UnitType type) {
        use(the_one<BunkerUiStorageTab>([type](const BunkerUiStorageTab& tab) { return tab.type == type; }));
    }

    void buy_next_stage() {
        tap(the<BtnUpgrade>());
        confirm();
    }
};

TEST_F(StorageDialog, SellsTheChosenAmountOfTheShownTabOnly) {
    io_set(Section::storage, UnitName::tank_2, 4);
    io_set(Section::storage, UnitName::ship_2, 3);
    const int before = player_coins();
    open(store());
    EXPECT_THAT(texts(), Contains("Storage 7/10"));

    show_tab(UnitType::ship);
    const BtnLevelStorage& ships = row_of(UnitName::ship_2);
    tap(*ships.btn_sell);
    tap(*ships.btn_dec);
    // Five taps end at the 3 in stock, so the one decrease after them leaves 2.
    for (int taps = 0; taps < 5; ++taps) tap(*ships.btn_inc);
    tap(*ships.btn_dec);
    EXPECT_THAT(texts(), Contains("2 / 3"));

    show_tab(UnitType::tank);
    EXPECT_THAT(texts(), Not(Contains("2 / 3")));
    // The ship row is hidden now. If this tap counted, 3 ships would be sold instead of 2 and none
    // would be left.
    tap(*ships.btn_inc);
    show_tab(UnitType::ship);
    tap(*ships.btn_ok);
    confirm();

    // Two ships at 100 coins each. The achievement counts the coins, not the units, and the 4
    // tanks and 1 ship that stay make 5/10.
    EXPECT_EQ(player_coins(), before + 200);
    EXPECT_EQ(progress->achievements[AchievementType::sell_building], 200);
    EXPECT_EQ(level_get_storage_count_sub(UnitName::ship_2), 1);
    EXPECT_THAT(texts(), Contains("Storage 5/10"));
    EXPECT_TRUE(ships.btn_sell->visible);
}

TEST_F(StorageDialog, AnAbortedOrEmptySaleSellsNothing) {
    io_set(Section::storage, UnitName::tank_1, 2);
    const int before = player_coins();
    open(store());
    const BtnLevelStorage& tanks = row_of(UnitName::tank_1);
    tap(*tanks.btn_sell);
    tap(*tanks.btn_inc);
    tap(*tanks.btn_abort);
    // The amount chosen before the abort must not come back: the row starts from 0 again, so ok
    // has nothing to sell.
    tap(*tanks.btn_sell);
    tap(*tanks.btn_ok);
    confirm();

    EXPECT_EQ(player_coins(), before);
    EXPECT_THAT(texts(), Contains("0 / 2"));
    // Asked for 9 with 2 stored, the call sells the 2 and returns 100.
    EXPECT_EQ(sell_units(UnitName::tank_1, 9), 100) << "no more than are stored";
}

TEST_F(StorageDialog, StagesCostCoinsOrPremiumAndOutlastACrash) {
    io_set(Section::user, "coins", 250);
    const double diamonds = player_premium();
    open(store());
    buy_next_stage();
    buy_next_stage();
    EXPECT_THAT(texts(), Contains("Storage 0/30"));

    // Set up only after the two paid stages, so the list holds just what the third attempt offers:
    // the 50 coins left do not pay for it.
    const ShopSpy& shop = spy_on_shop();
    buy_next_stage();
    EXPECT_THAT(shop.offers, ElementsAre(Currency::coins));

    // Stage, coins and premium must be stored by now, because the next start reads them back. The
    // two stages took 200 coins and 2 premium together.
    kill();
    start_in_bunker();
    EXPECT_EQ(store().second_id, 3);
    EXPECT_EQ(level_get_storage_max(), 30);
    EXPECT_EQ(player_coins(), 50);
    EXPECT_EQ(player_premium(), diamonds - 2);
}

TEST_F(StorageDialog, AStageThatTheTableLacksIsNotOffered) {
    io_set(Section::user, "coins", 5000);
    level_init_storage(store(), 4);
    open(store());
    buy_next_stage();
    buy_next_stage();
    EXPECT_EQ(player_coins(), 4500);

    // The dialog is built anew from the stage reached, and its upgrade button must stay without
    // effect there too.
    close();
    open(store());
    tap(the<BtnUpgrade>());
    EXPECT_FALSE(popup_open());
}

} // namespace
} // namespace garrison
