/*
 * Walks the way to a new floor by taps, from the add button on the last level to a category row
 * and on to a kind's build button, and checks what is paid, refused, locked or announced there.
 * open_overview and open_category repeat that way from the floors view. The lookups search the
 * actors that exist at the moment of the call, so a dialog has to be open before its rows or
 * buttons are asked for.
 */
#include "dialogs/add_floor/overview_dialog.h"
#include "dialogs/add_floor/selection_dialog.h"
#include "dialogs/dialog_test.h"
#include "floors/buttons/bunker_level_add.h"
#include "floors/floor_queries.h"
#include "foundation/modals/info.h"

namespace garrison {
namespace {

using testing::Contains;
using testing::ElementsAre;

class AddFloor : public DialogTest {
protected:
    void open_overview() {
        show_level(level_count() - 1);
        run_frames(2);
        use(the<BunkerLevelAdd>());
    }

    void open_category(FloorCategory category) {
        open_overview();
        use(category_row(category));
    }

    static BtnLevelOverview& category_row(FloorCategory category) {
        return the_one<BtnLevelOverview>([&](const auto& row) { return row.level_type == category; });
    }

    // Gives null where category_row would throw, so a test can also check that a kind is not on
    // offer.
    static BtnLevelSelectionBuild* build_button(BuildingIdentifier kind) {
        return first<BtnLevelSelectionBuild>(
            [&](const auto& button) { return button.offer.copy.building_identifier == kind; });
    }
};

TEST_F(AddFloor, EveryOfferedKindIsBuiltByTapsAndPaidOnce) {
    coins(100000);
    for (const FloorCategory category : buildable_categories) {
        for (const BuildingIdentifier kind : buildable_kinds(category)) {
            SCOPED_TRACE(spelling(kind));
            const int before = player_coins();
            const int copies = level_get_count(kind);
            open_category(category);
            // Guards the dereference on the next line; a kind without a button ends the test here.
            ASSERT_TRUE(build_button(kind));
            use(*build_button(kind));

            EXPECT_EQ(levels().back()->building_identifier, kind);
            EXPECT_FALSE(levels().back()->build_finished);
            // The price grows with the copies counted before the tap: 500 for the first, 1000 for
            // a kind that stood there once.
            EXPECT_EQ(before - player_coins(), 500 * (copies + 1));
            // Building has to close the whole dialog, because the next round starts again from the
            // floors.
            EXPECT_FALSE(exists<IntBunkerLevel>() || exists<ListRow>());
        }
    }
}

TEST_F(AddFloor, ACopyWithoutACoinPriceCostsPremiumAndTheLastOneEndsTheOffer) {
    add_floor(living_floor_1);
    const int coins_before = player_coins();
    const double premium_before = player_premium();
    open_category(FloorCategory::appartement);
    use(*build_button(living_floor_1));
    EXPECT_EQ(player_coins(), coins_before);
    EXPECT_EQ(player_premium(), premium_before - 3);

    open_category(FloorCategory::appartement);
    EXPECT_FALSE(build_button(living_floor_1));
    EXPECT_THAT(texts(), Contains("Maximum reached"));
}

TEST_F(AddFloor, ShortOfMoneyOnlyTheShopIsOffered) {
    const ShopSpy& shop = spy_on_shop();
    // One coin short of the 500 that a first copy costs.
    io_set(Section::user, "coins", 499);
    const int floors = level_count();
    open_category(FloorCategory::production);
    use(*build_button(tank_floor));
    EXPECT_THAT(shop.offers, ElementsAre(Currency::coins));
    EXPECT_EQ(player_coins(), 499);
    EXPECT_EQ(level_count(), floors);
}

TEST_F(AddFloor, ALockedCopyKeepsItsKindsPlaceAndCanOnlyBeExplained) {
    add_floor(tank_floor);
    io_set(Section::user, "level", 1);
    open_category(FloorCategory::production);
    EXPECT_EQ(the<BtnLevelSelection>().offer.copy.building_identifier, tank_floor);
    // At level 1 the locked entry is still listed, but as a plain selection without a build
    // button.
    EXPECT_FALSE(exists<BtnLevelSelectionBuild>());
    EXPECT_THAT(texts(), Contains("Available at level 2"));
    use(the<BtnInfo>());
    EXPECT_TRUE(exists<Info>());
}

TEST_F(AddFloor, AKindIsAnnouncedAsNewOnce) {
    the<UnlockManager>().unlocked = {{UnlockCategory::build, "ship_floor"}};
    open_overview();
    EXPECT_THAT(texts(), Contains("New"));
    use(category_row(FloorCategory::production));
    EXPECT_THAT(texts(), Contains("New"));
    // Closing leads back to the overview, where the mark must be gone once the category has been
    // looked into.
    close();
    EXPECT_THAT(texts(), testing::Not(Contains("New")));
}

TEST_F(AddFloor, ClosingGoesBackOneStepAndTheBackKeyAllTheWay) {
    open_category(FloorCategory::supply);
    close();
    EXPECT_EQ(globals().current_view, BunkerView::add_overview);
    EXPECT_EQ(count<IntBunkerLevel>(), 1);

    // A press on one row that is released over another opens neither.
    press(category_row(FloorCategory::supply).position());
    release(category_row(FloorCategory::research).position());
    EXPECT_EQ(globals().current_view, BunkerView::add_overview);

    use(category_row(FloorCategory::supply));
    press_key(Key::back);
    EXPECT_EQ(globals().current_view, BunkerView::floors);
}

TEST_F(AddFloor, TheTutorialAdmitsOnlyTheTankFloor) {
    open_overview();
    // Switched on only now, so that the way to the overview is not filtered, just the taps that
    // follow.
    globals().tutorial = globals().tutorial_step_enabled = true;
    globals().tutorial_step = TutorialStep::choose_category;
    use(category_row(FloorCategory::supply));
    use(category_row(FloorCategory::production));
    // build_button needs the production category open, otherwise the dereferences below would hit
    // null.
    ASSERT_EQ(globals().view_selected, FloorCategory::production);

    globals().tutorial_step = TutorialStep::build_tank_floor;
    use(*build_button(ship_floor));
    use(*build_button(tank_floor));
    EXPECT_EQ(level_get_count(ship_floor), 0);
    EXPECT_EQ(level_get_count(tank_floor), 1);
}

} // namespace
} // namespace garrison
