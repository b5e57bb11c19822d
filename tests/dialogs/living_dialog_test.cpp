/*
 * Tests the dialog of a home, which has a row for every bed and a panel of buttons under each
 * officer's row. For an idle resident the right button dismisses after a question; for one at work
 * it leads to the floors, and the left one calls the officer. Most tests reach the buttons through
 * actions_of. The rest follow the ways in and out: a visit from a work slot is marked by the
 * officer's name in the globals, unfolds that row and leads back to the slot's floor once.
 */
#include "dialog_test.h"
#include "dialogs/living/resident_details.h"
#include "dialogs/living/resident_row.h"
#include "floors/slots/training.h"
#include "foundation/text/lang.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

class LivingDialog : public DialogTest {
protected:
    static BunkerLevel& home() { return *level_find(home_floor); }

    static BunkerLivingOfficer& row_of(const BunkerOfficer& officer) {
        // Free beds have rows too, with a null officer, so they never match. An officer who lives
        // elsewhere makes the lookup throw.
        return the_one<BunkerLivingOfficer>([&](const BunkerLivingOfficer& row) { return row.my_officer == &officer; });
    }

    /// Opens the home of its only resident and unfolds its row.
    BunkerLivingOfficerButtonsPanel& actions_of(const BunkerOfficer& officer) {
        open(home());
        tap(*row_of(officer).btn_extend);
        // Until the row has unfolded its buttons ignore taps, so a shorter wait would make the
        // caller's tap go nowhere.
        run_seconds(0.3);
        return the<BunkerLivingOfficerButtonsPanel>();
    }
};

TEST_F(LivingDialog, OneRowOpensAtATimeAndItsActionsWaitForIt) {
    const BunkerOfficer& cook = add_officer(OfficerArea::food, home());
    const BunkerOfficer& agent = add_officer(OfficerArea::agent_loki, home());
    open(home());
    EXPECT_EQ(count<BunkerLivingOfficer>(), home().max_officer_capacity());

    tap(*row_of(cook).btn_extend);
    // Ignored, because the cook's row is still moving.
    tap(*row_of(agent).btn_extend);
    run_frames(6);
    // After six frames the panel is there but not yet at rest, so its button must do nothing.
    tap(*the<BunkerLivingOfficerButtonsPanel>().btn_left);
    ASSERT_EQ(globals().current_view, BunkerView::living);
    EXPECT_FALSE(row_of(agent).is_extended());

    run_seconds(0.3);
    tap(*row_of(agent).btn_extend);
    run_seconds(0.3);
    // Rows only take turns in moving; once open, several stay open together.
    EXPECT_TRUE(row_of(cook).is_extended());
    EXPECT_TRUE(row_of(agent).is_extended());
}

TEST_F(LivingDialog, AnIdleResidentIsDismissedAfterAQuestion) {
    const Ref<BunkerOfficer> officer = add_officer(OfficerArea::tank, home());
    tap(*actions_of(*officer).btn_right);
    // The reference turns empty when the officer is gone, so this shows that the question alone
    // removes nobody.
    EXPECT_TRUE(officer);
    confirm();
    EXPECT_FALSE(officer);
    EXPECT_TRUE(level_is_empty(home()));
    EXPECT_EQ(globals().current_view, BunkerView::floors);
}

TEST_F(LivingDialog, TheResidentsBelowADismissedOneMoveUp) {
    const Ref<BunkerOfficer> leaving = add_officer(OfficerArea::tank, home());
    const BunkerOfficer& staying = add_officer(OfficerArea::food, home());
    tap(*actions_of(*leaving).btn_right);
    confirm();
    // The bed numbers close up: the officer from bed 1 is now in bed 0, and bed 1 is the first
    // free one.
    EXPECT_EQ(level_get_officer_at(home(), 0), &staying);
    EXPECT_EQ(level_find_first_free(home()), 1);
}

TEST_F(LivingDialog, AnOfficerAtWorkIsShownOrCalledButNotDismissed) {
    BunkerLevel& factory = add_floor(tank_floor);
    const BunkerOfficer& worker = add_worker(factory, 0);
    tap(*actions_of(worker).btn_right);
    EXPECT_FALSE(popup_open());
    EXPECT_EQ(globals().current_view, BunkerView::floors);

    // The first button has closed the dialog, so the home is opened and the row unfolded again.
    tap(*actions_of(worker).btn_left);
    EXPECT_EQ(officer_active(), &worker);
}

TEST_F(LivingDialog, LeadsBackToTheWorkSlotItWasOpenedFromOnlyThatOnce) {
    BunkerLevel& factory = add_floor(tank_floor);
    const BunkerOfficer& worker = add_worker(factory, 0);
    const auto open_from_slot = [&] {
        // Stands in for the tap on a filled work slot: the name is left in the globals before the
        // home is tapped.
        globals().officer_to_extend = worker.name;
        home().tap();
        settle();
    };
    open_from_slot();
    close();
    EXPECT_EQ(globals().current_view, BunkerView::production);
    EXPECT_EQ(caller(), &factory);

    open_from_slot();
    // The back key leaves without returning to the factory, and it must also drop the way back, or
    // the ordinary visit below would end in production.
    press_key(Key::back);
    open(home());
    close();
    EXPECT_EQ(globals().current_view, BunkerView::floors);
}

TEST_F(LivingDialog, FromAWorkSlotTheWorkersRowOpensUnfoldedAndInSight) {
    // Housed first, so that the worker's row lies below theirs and has to be brought into sight.
    for (int bed = 0; bed < 3; ++bed) add_officer(OfficerArea::food, home());
    const BunkerOfficer& worker = add_worker(add_floor(tank_floor), 0);
    globals().officer_to_extend = worker.name;
    open(home());
    run_seconds(1);
    // Holds for free beds as well, since their null officer is never the worker.
    for (const BunkerLivingOfficer& row : all<BunkerLivingOfficer>())
        EXPECT_EQ(row.is_extended(), row.my_officer == &worker);
    const Rect window = the<RowList>().art_box();
    EXPECT_GE(row_of(worker).box().top, window.top);
    // Every row has its panel of buttons; only the unfolded worker's is shown.
    const BunkerLivingOfficerButtonsPanel* panel = nullptr;
    for (const BunkerLivingOfficerButtonsPanel& candidate : all<BunkerLivingOfficerButtonsPanel>()) {
        if (candidate.visible) panel = &candidate;
    }
    // No visible panel would leave a null pointer for the next line.
    ASSERT_NE(panel, nullptr);
    EXPECT_LE(panel->box().bottom(), window.bottom() + 1);

    close();
    open(home());
    EXPECT_FALSE(row_of(worker).is_extended()) << "only when opened from the slot";
}

TEST_F(LivingDialog, AwayFromHomeARowEndsInTheColourOfTheFloorAndAWorkSlotShowsItsIcon) {
    BunkerLevel& factory = add_floor(tank_floor);
    BunkerLevel& academy = add_floor(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    // One resident for each situation. The strip follows the floor where the officer is, so at
    // home there is none; the icon needs a work slot, which the idle officer in the factory and
    // the pupil in the academy don't have.
    const struct {
        const BunkerOfficer& officer;
        std::optional<FloorCategory> strip;
        bool icon;
    } cases[] = {{add_officer(OfficerArea::tank, home()), {}, false},
                 {add_worker(factory, 0), FloorCategory::production, true},
                 {add_officer(OfficerArea::tank, factory), FloorCategory::production, false},
                 {add_officer(OfficerArea::ship, academy), FloorCategory::education, false}};
    open(home());
    for (const auto& [officer, strip, icon] : cases) {
        EXPECT_EQ(row_of(officer).strip_category(), strip) << officer.name;
        EXPECT_EQ(row_of(officer).shows_work_icon(), icon) << officer.name;
    }
}

TEST_F(LivingDialog, AFreeBedShowsNothingButItsDivider) {
    add_officer(OfficerArea::tank, home());
    open(home());
    const Rect bed = the_one<BunkerLivingOfficer>([](const auto& row) { return !row.my_officer; }).box();
    // The layout is compared in display coordinates, so the row's corner is converted first; one
    // unit is added on each side for rounding.
    const Vec2 corner = on_display({bed.left, bed.top});
    const Rect shown = Rect{corner.x, corner.y, bed.width, bed.height}.grown(1);
    std::vector<std::string> drawn;
    for (const Drawn& item : player.layout()) {
        const Rect& box = item.box;
        if (item.kind == Drawn::Kind::shape) continue; // Its line and shade are drawn whether a bed is taken or free.
        // Both corners must lie inside, so larger pictures that merely pass behind the row are not
        // counted.
        if (shown.contains({box.left, box.top}) && shown.contains({box.right(), box.bottom()}))
            drawn.push_back(item.name);
    }
    EXPECT_THAT(drawn, testing::ElementsAre("ui_row", "ui_divider"));
}

} // namespace
} // namespace garrison
