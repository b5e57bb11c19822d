/*
 * Covers reordering the floors: carrying rows, sorting them automatically, keeping or discarding
 * the result, and the licences that pay for it. Tests enter through the bunker, change the order
 * in the list, and close the screen, which asks whether to keep a changed order. Rows are
 * identified by the floor numbers they had on entry, and these begin at 2, as lobby and storage
 * are not listed. Keeping an order renumbers the floors and the officers' references to them in
 * the saves.
 */
#include "bunker/bunker_test.h"
#include "bunker/sort/init_sort.h"
#include "bunker/sort/sort_license_popup.h"
#include "floors/buttons/bunker_level_add.h"
#include "floors/economy.h"
#include "officers/bunker_officer.h"
#include "support/spies.h"

namespace garrison {
namespace {

using testing::ElementsAre;

class SortTest : public BunkerTest {
protected:
    // Marks the introduction as seen, so that its popup does not cover the list. The test of the
    // first visit sets the value back to 0 before starting.
    SortTest() { preset(Section::general, "showed_sort_introduction", 1); }

    // Enters afresh through the bunker, so an order that was not kept is dropped and the rows are
    // back in saved order. The result of the last wait is ignored, which lets tests without a
    // licence use this helper too.
    void open_sorting() {
        start_in_bunker();
        the<BunkerLevelSort>().click();
        run_seconds(0.5);
        run_until([] { return the<SortList>().sort_drag_enabled(); });
    }

    /// The point that lies so many rows below the centre of the first.
    static Vec2 row(double place) {
        // The added half makes whole numbers hit row centres: row(0.8) lies 1.3 row heights down,
        // which is a little above the centre of the second row.
        return {screen_centre().x, content_area().top + (place + 0.5) * SortItem::row_height};
    }

    // The 0.6 seconds of holding still lift the row; a drag without that pause scrolls the list
    // instead. stay_seconds keeps the finger at the target, as needed for scrolling at the edge.
    void carry(Vec2 from, Vec2 to, double stay_seconds = 0) {
        press(from);
        run_seconds(0.6);
        move(to);
        run_seconds(stay_seconds);
        release(to);
    }

    static SortLicenseBtnAction& offer(SortOfferId id) {
        return *first<SortLicenseBtnAction>([id](const auto& button) { return button.item_id == id; });
    }
    static int licences() { return io_int(Section::general, "sort_licenses"); }
};

TEST_F(SortTest, ARowLandsBeforeOrAfterTheRowThatItIsDroppedOn) {
    struct Case {
        double from, to;
        std::vector<int> order;
    };
    save_bunker({living_floor_1, tank_floor, food_floor, ship_floor});
    // The side of the target row's centre decides. Floor 5, dropped at 0.8, lands before floor 3;
    // at 1.2 it lands after it. Floor 2, dropped at 0.8, is again before floor 3 and so has not
    // moved. A drop at 5, below the four rows, changes nothing.
    for (const auto& [from, to, order] :
         {Case{3, 0.8, {2, 5, 3, 4}}, Case{3, 1.2, {2, 3, 5, 4}}, Case{0, 1.2, {3, 2, 4, 5}},
          Case{0, 0.8, {2, 3, 4, 5}}, Case{0, 3.4, {3, 4, 5, 2}}, Case{1, 5, {2, 3, 4, 5}}}) {
        open_sorting();
        carry(row(from), row(to));
        EXPECT_EQ(the<SortList>().order(), order) << from << " to " << to;
    }
}

TEST_F(SortTest, ASwipeScrollsAndARowAtTheEdgeScrollsToo) {
    save_bunker(std::vector(12, tank_floor));
    open_sorting();
    player.drag(row(5), row(1), 40);
    EXPECT_FALSE(the<SortList>().reordered());
    EXPECT_LT(the<SortItem>().y, 0);

    open_sorting();
    // Held 20 above the bottom edge for two seconds, the row stays under the finger while the list
    // runs past it, until floor 2 is last.
    carry(row(0), {screen_centre().x, screen_height - 20}, 2);
    EXPECT_EQ(the<SortList>().order().back(), 2);
}

TEST_F(SortTest, AKeptOrderTakesTheOfficersAlongAndCostsOneLicence) {
    save_bunker({tank_floor, food_floor, ship_floor, living_floor_1, water_floor}, {officer_at(5, 2)});
    open_sorting();
    auto& progress = spy_on_progress();
    carry(row(3), row(-0.2));
    tap(the<BtnClose>()); // while the row is still landing
    answer(Answer::ok);
    // Living floor 5 moves to the top and becomes 2, pushing floors 2, 3 and 4 down by one. Four
    // floors get a new number; the water floor keeps 6.
    EXPECT_EQ(progress.achievements[AchievementType::move_building], 4);

    // Ending the game here makes the checks below read what was saved, not what was in memory.
    kill();
    start_in_bunker();
    EXPECT_EQ(licences(), 0);
    std::vector<BuildingIdentifier> kinds;
    for (const auto& floor : levels()) kinds.push_back(floor->building_identifier);
    EXPECT_THAT(kinds, ElementsAre(lobby, storage, living_floor_1, tank_floor, food_floor, ship_floor, water_floor));
    EXPECT_EQ(the<BunkerOfficer>().living_floor, 2);
    // Home and whereabouts are renumbered separately: his home went from 5 to 2, while the tank
    // floor he stands on went from 2 to 3.
    EXPECT_EQ(the<BunkerOfficer>().my_floor(), level_find(3));
    EXPECT_THAT(level_find(2)->officers, testing::Contains("officer_7"));
}

TEST_F(SortTest, AFloorThatCannotBeReadLeavesTheOrderAloneAndSellsNoLicence) {
    save_bunker({living_floor_1, tank_floor, food_floor, ship_floor}, {officer_at(2, 5)});
    // Without a licence the offer would normally appear, so its absence below shows that nothing
    // is sold while the floors cannot be listed.
    io_set(Section::general, "sort_licenses", 0);
    ValueMap floors = saved_file("buildings.dat");
    (*floors["3"].map())["building_id"] = 77;
    machine.saves->write("buildings.dat", ValueMap(floors));
    machine.saves->commit();
    const ValueMap officers = saved_file("officers.dat");

    go_to(Screen::sort);
    run_seconds(1);
    EXPECT_FALSE(exists<SortItem>() || exists<SortLicensePopup>());
    EXPECT_TRUE(machine.log.mentions("floor 3 of the floors file cannot be read"));
    tap(the<BtnClose>());
    run_seconds(0.5);
    EXPECT_FALSE(popup_open());
    EXPECT_EQ(saved_file("buildings.dat"), floors);
    EXPECT_EQ(saved_file("officers.dat"), officers);
}

TEST_F(SortTest, TheAutomaticOrderIsStableAndFreeToDiscard) {
    save_bunker({food_floor, tank_floor, living_floor_1, tank_floor});
    open_sorting();
    tap(the<BtnSort>());
    answer(Answer::ok);
    // The order by kind is living, tank, food. The two tank floors, 3 and 5, keep their relative
    // order.
    EXPECT_THAT(the<SortList>().order(), ElementsAre(4, 3, 5, 2));

    tap(the<BtnClose>());
    answer(Answer::abort);
    EXPECT_EQ(current_screen(), Screen::bunker);
    EXPECT_EQ(read_floor_records().at(2).building_identifier, food_floor);
    EXPECT_EQ(licences(), 1);
}

TEST_F(SortTest, APackOfLicencesIsPaidOnceHoweverFastOneTaps) {
    preset(Section::general, "sort_licenses", 0);
    preset(Section::user, "premium", 9);
    open_sorting();
    tap(offer(SortOfferId::buy_5));
    tap(offer(SortOfferId::buy_5));
    tap(offer(SortOfferId::buy_always));
    run_seconds(0.5);
    EXPECT_EQ(licences(), 5);
    // One purchase costs 1 of the 9. The taps that follow before the popup has gone buy nothing,
    // whether for the same offer or another.
    EXPECT_EQ(player_premium(), 8);
    EXPECT_EQ(current_screen(), Screen::sort);
    EXPECT_FALSE(popup_open());
}

TEST_F(SortTest, WithoutALicenceThePlayerIsOfferedTheShopOrSentBack) {
    preset(Section::general, "sort_licenses", 0);
    preset(Section::user, "premium", 4);
    open_sorting();
    auto& shop = spy_on_shop();
    tap(offer(SortOfferId::buy_always));
    run_seconds(0.5);
    // Four premium do not cover this offer, so the shop is opened for that currency and nothing is
    // deducted.
    EXPECT_THAT(shop.offers, ElementsAre(Currency::premium));
    EXPECT_EQ(player_premium(), 4);
    EXPECT_FALSE(may_sort());

    open_sorting();
    tap(the<BtnCloseSort>());
    run_seconds(0.5);
    EXPECT_EQ(current_screen(), Screen::bunker);
}

TEST_F(SortTest, ExplainsItselfOnTheFirstVisitOnly) {
    preset(Section::general, "showed_sort_introduction", 0);
    open_sorting();
    EXPECT_TRUE(popup_open());
    open_sorting();
    EXPECT_FALSE(popup_open());
}

TEST_F(SortTest, TheVideoIsOfferedAgainFromMidnight) {
    start_blank();
    io_set(Section::general, "sort_ads", now());
    // Stops 30 seconds before local midnight, where the video watched earlier still blocks the
    // offer. The next 60 seconds end 30 seconds into the new day.
    skip(seconds_between(now(), local_midnight(now()).plus_days(1)) - 30);
    EXPECT_FALSE(sort_offer_enabled(SortOfferId::buy_1));
    skip(60);
    EXPECT_TRUE(sort_offer_enabled(SortOfferId::buy_1));
}

} // namespace
} // namespace garrison
