/*
 * Covers the academy's dialog, where a pupil takes courses for coins and a second teacher is hired
 * for premium. The fixture sets fixed balances, so tests compare with absolute amounts. start
 * opens the dialog, unfolds the pupil's row and taps a course. Starting or collecting leaves the
 * row folded, hence the further calls of unfold, while a refused start leaves it open. Some tests
 * call the actions directly to show that a rule holds without the buttons too.
 */
#include "dialog_test.h"
#include "dialogs/education/course_offer.h"
#include "dialogs/education/education_actions.h"
#include "dialogs/education/pupil_row.h"
#include "dialogs/education/teacher_hire.h"
#include "dialogs/frame/btn_upgrade.h"
#include "floors/slots/training.h"
#include "foundation/modals/popup.h"
#include "foundation/text/lang.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// An academy with one tank engineer, who is two levels behind the research of the first two tanks.
class EducationDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        level_add_teacher(add_floor(weapen_floor), 0, OfficerArea::weapen);
        pupil = add_officer(OfficerArea::tank, academy());
        io_set(Section::research, UnitName::tank_1, 2);
        io_set(Section::research, UnitName::tank_2, 2);
        io_set(Section::user, "coins", 1000);
        set_premium(30);
    }

    static BunkerLevel& academy() { return *level_find(weapen_floor); }
    // Books the difference to the present balance: from 30 to 27 it adds -3.
    static void set_premium(double amount) { premium(amount - player_premium()); }

    static BtnLevelEducationEducate& offer(int course) {
        return the_one<BtnLevelEducationEducate>([course](const auto& offer) { return offer.course == course; });
    }

    void unfold() {
        tap(*the<BtnLevelEducationOfficer>().btn_extend);
        run_seconds(0.3);
    }

    void start(int course) {
        open(academy());
        unfold();
        use(*offer(course).button);
    }

    /// Opens the choice of teachers, taps these candidates and says OK.
    void hire(std::initializer_list<int> candidates) {
        tap(the<BtnUpgrade>());
        // The reference turns empty when the panel is gone, which is what the last wait checks.
        const Ref<BunkerEducationTeacherAddDialog> panel = the<BunkerEducationTeacherAddDialog>();
        run_until([&] { return panel->at_rest(); });
        // Positions are copied once the panel rests and before the first tap, so the taps don't
        // depend on the item actors afterwards. Candidates count from 0 in the order of all(); a
        // number beyond the last throws.
        std::vector<Vec2> items;
        for (const auto& item : all<BunkerEducationTeacherAddItem>()) items.push_back(item.position());
        for (const int candidate : candidates) tap(items.at(candidate));
        tap(*panel->btn_ok);
        run_until([&] { return !panel; });
    }

    Ref<BunkerOfficer> pupil;
};

TEST_F(EducationDialog, ACourseIsPaidOnceAndCollectedWhenItEnds) {
    start(2);
    EXPECT_EQ(player_coins(), 900);
    unfold();
    // The course is still running, so a tap on another one must not take a second 100 coins.
    tap(*offer(1).button);
    EXPECT_EQ(player_coins(), 900) << "one course at a time";
    EXPECT_THAT(texts(), Contains(lang("btn_end")));

    skip(100);
    run_seconds(1.1);
    EXPECT_THAT(texts(), Contains(lang("btn_collect")));
    use(*offer(2).button);
    // Courses count from 1 and specifications from 0, so course 2 raises the second entry.
    EXPECT_THAT(pupil->specifications, ElementsAre(0, 1, 0, 0));
    unfold();
    EXPECT_THAT(texts(), Contains(lang("tank_2") + " (Level 2)"));
}

TEST_F(EducationDialog, ACourseIsFinishedEarlyForPremium) {
    start(1);
    unfold();
    tap(*offer(1).button);
    confirm();
    EXPECT_EQ(academy().slot(1).state, SlotState::ready);
    EXPECT_EQ(player_premium(), 28);
    EXPECT_EQ(globals().current_view, BunkerView::floors);
}

TEST_F(EducationDialog, NothingIsTakenForACourseThatCannotStart) {
    // No research was set for the third tank, so its course is refused with a hint and without
    // payment.
    start(3);
    EXPECT_EQ(the<Hint>().content, lang("hint_officer_educated", lang("tank_3")));
    confirm();
    EXPECT_EQ(player_coins(), 1000);

    const ShopSpy& shop = spy_on_shop();
    // One coin below the price of 100.
    io_set(Section::user, "coins", 99);
    tap(*offer(1).button);
    EXPECT_THAT(shop.offers, ElementsAre(Currency::coins));
    EXPECT_EQ(player_coins(), 99);
    EXPECT_FALSE(pupil->is_learning);
}

TEST_F(EducationDialog, LockedAndCompletedCoursesHaveNoButton) {
    io_set(Section::user, "level", 4);
    io_set(Section::research, UnitName::tank_2, 5);
    // Course 1 stands at 10 and can't go further. Course 2 stands at 2 with research at 5, so it
    // is the player's level 4 that holds it back, not the research.
    pupil->specifications = {10, 2, 0, 0};
    open(academy());
    unfold();
    EXPECT_FALSE(offer(1).button);
    EXPECT_FALSE(offer(2).button);
    EXPECT_TRUE(offer(3).button);
    EXPECT_THAT(texts(), testing::IsSupersetOf({lang("ui_available_no_more"), lang("ui_available_at", 5)}));
    // The action itself must refuse as well, not just the dialog by leaving out the button.
    EXPECT_FALSE(start_course(academy(), 0, 2));
}

TEST_F(EducationDialog, APupilCalledToTheLiftHasNoRow) {
    const BunkerOfficer& other = add_officer(OfficerArea::ship, academy());
    officer_select(*pupil);
    academy().open_dialog();
    EXPECT_EQ(count<BtnLevelEducationOfficer>(), 1);
    EXPECT_EQ(the<BtnLevelEducationOfficer>().my_officer, &other);
}

TEST_F(EducationDialog, APupilCalledToTheLiftLeavesNobodyToTeach) {
    officer_select(*pupil);
    academy().open_dialog();
    EXPECT_EQ(the<Hint>().content, lang("hint_teacher_has_not_students"));
    EXPECT_EQ(globals().current_view, BunkerView::floors);
    confirm();

    // Selecting the same officer again takes back the call, so the academy has its pupil and the
    // dialog stays open.
    officer_select(*pupil);
    academy().open_dialog();
    EXPECT_EQ(globals().current_view, BunkerView::education);
}

TEST_F(EducationDialog, TheLastTickedTeacherIsHiredOnce) {
    open(academy());
    // Ticking candidate 2 replaces candidate 0, and just the last is paid: 30 - 28 leaves 2.
    hire({0, 2});
    run_frames();
    run_until([] { return globals().initialized_bunker; });
    EXPECT_EQ(player_premium(), 2);
    ASSERT_TRUE(officer_find(academy().teachers[1]));
    EXPECT_EQ(officer_find(academy().teachers[1])->area, OfficerArea::teacher_2);
    EXPECT_EQ(level_get_max_officer_capacity(academy()), 4);

    open(academy());
    tap(the<BtnUpgrade>());
    // With both teacher places taken the button no longer opens the choice.
    EXPECT_FALSE(popup_open());
}

TEST_F(EducationDialog, NoTeacherComesWithoutAChoiceOrThePrice) {
    const ShopSpy& shop = spy_on_shop();
    open(academy());
    hire({});
    EXPECT_EQ(player_premium(), 30);

    set_premium(27);
    hire({1});
    // The list holds a single offer, so the earlier OK without a choice did not lead to the shop.
    EXPECT_THAT(shop.offers, ElementsAre(Currency::premium));
    EXPECT_EQ(player_premium(), 27);
    EXPECT_TRUE(can_hire_teacher(academy()));
}

} // namespace
} // namespace garrison
