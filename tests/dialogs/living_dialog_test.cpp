#include "dialog_test.h"
#include "dialogs/living/resident_details.h"
#include "dialogs/living/resident_row.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

class LivingDialog : public DialogTest {
protected:
    static BunkerLevel& home() { return *level_find(home_floor); }

    static BunkerLivingOfficer& row_of(const BunkerOfficer& officer) {
        return the_one<BunkerLivingOfficer>([&](const BunkerLivingOfficer& row) { return row.my_officer == &officer; });
    }

    /// Opens the home of its only resident and unfolds its row.
    BunkerLivingOfficerButtonsPanel& actions_of(const BunkerOfficer& officer) {
        open(home());
        tap(*row_of(officer).btn_extend);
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
    tap(*row_of(agent).btn_extend);
    run_frames(6);
    tap(*the<BunkerLivingOfficerButtonsPanel>().btn_left);
    ASSERT_EQ(globals().current_view, BunkerView::living);
    EXPECT_FALSE(row_of(agent).is_extended());

    run_seconds(0.3);
    tap(*row_of(agent).btn_extend);
    run_seconds(0.3);
    EXPECT_TRUE(row_of(cook).is_extended());
    EXPECT_TRUE(row_of(agent).is_extended());
}

TEST_F(LivingDialog, AnIdleResidentIsDismissedAfterAQuestion) {
    const Ref<BunkerOfficer> officer = add_officer(OfficerArea::tank, home());
    tap(*actions_of(*officer).btn_right);
    EXPECT_TRUE(officer);
    confirm();
    EXPECT_FALSE(officer);
    EXPECT_TRUE(level_is_empty(home()));
    EXPECT_EQ(globals().current_view, BunkerView::floors);
}

TEST_F(LivingDialog, AnOfficerAtWorkIsShownOrCalledButNotDismissed) {
    BunkerLevel& factory = add_floor(tank_floor);
    const BunkerOfficer& worker = add_worker(factory, 0);
    tap(*actions_of(worker).btn_right);
    EXPECT_FALSE(popup_open());
    EXPECT_EQ(globals().current_view, BunkerView::floors);

    tap(*actions_of(worker).btn_left);
    EXPECT_EQ(officer_active(), &worker);
}

TEST_F(LivingDialog, LeadsBackToTheWorkSlotItWasOpenedFromOnlyThatOnce) {
    BunkerLevel& factory = add_floor(tank_floor);
    const BunkerOfficer& worker = add_worker(factory, 0);
    const auto open_from_slot = [&] {
        globals().officer_to_extend = worker.name;
        home().tap();
        settle();
    };
    open_from_slot();
    close();
    EXPECT_EQ(globals().current_view, BunkerView::production);
    EXPECT_EQ(caller(), &factory);

    open_from_slot();
    press_key(Key::back);
    open(home());
    close();
    EXPECT_EQ(globals().current_view, BunkerView::floors);
}

} // namespace
} // namespace garrison
