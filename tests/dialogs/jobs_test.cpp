/*
 * Plays the dialogs in which officers are seated and jobs are run, on factory, research and
 * espionage floors. A job goes from idle to processing to ready and back to idle, and one button
 * drives it all: it starts the job, asks whether to finish it early for premium, and collects the
 * result. The helpers find rows, buttons and places by number at the time of the call, so tests
 * fetch them anew for each tap instead of keeping references across a refresh. Jobs count from 1,
 * places from 0.
 */
#include "art/ui.h"
#include "bunker/dialog_parts/btn_next_level.h"
#include "bunker/dialog_parts/bunker_ui_fade.h"
#include "dialogs/dialog_test.h"
#include "dialogs/jobs/btn_level_perform.h"
#include "dialogs/jobs/job_actions.h"
#include "dialogs/jobs/job_row.h"
#include "dialogs/jobs/officer_picker.h"
#include "floors/slots/research.h"
#include "floors/slots/slots.h"
#include "floors/storage.h"
#include "floors/supplies.h"
#include "foundation/modals/info.h"
#include "foundation/modals/popup.h"
#include "foundation/text/durations.h"
#include "officers/lift.h"

namespace garrison {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Jobs : public DialogTest {
protected:
    static JobRow& row(int slot) {
        return the_one<JobRow>([&](const JobRow& row) { return row.offer.slot == slot; });
    }
    static BtnLevelPerform& perform(int slot) {
        return the_one<BtnLevelPerform>([&](const auto& button) { return button.row->offer.slot == slot; });
    }
    // Places are numbered through the whole floor. Factories and research floors have two for each
    // job, so job 2 has places 2 and 3 and job 3 begins at place 4; on an espionage floor each
    // agent has one, so place 1 belongs to job 2.
    static BtnOfficerSelect& place(int number) {
        return the_one<BtnOfficerSelect>([&](const auto& button) { return button.my_slot_number == number; });
    }
    // Asks the floor and not the dialog, so it also shows what a refresh would bring before one
    // has happened.
    static std::vector<std::string> offered(const BunkerLevel& floor) {
        std::vector<std::string> names;
        for (const JobOffer& offer : job_offers(floor)) names.push_back(offer.name);
        return names;
    }

    // The first tap opens the list of candidates, the second picks the officer's card. An officer
    // who is no candidate has no card, and the lookup throws.
    void seat(const BunkerOfficer& officer, int number) {
        use(place(number));
        use(the_one<BtnOfficerSelectable>([&](const auto& card) { return card.my_officer == &officer; }));
    }

    /// A new floor with one worker in its first place and its dialog open.
    BunkerLevel& open_staffed(BuildingIdentifier kind) {
        BunkerLevel& floor = add_floor(kind);
        // Place 0 belongs to job 1, so that is the one job a test can start without seating anyone
        // else.
        add_worker(floor, 0);
        open(floor);
        return floor;
    }

    void wait_until_ready(const BunkerLevel& floor, int slot) {
        // Skipping the remaining time is not enough: the state changes while frames run, and the
        // rows may move afterwards.
        skip(floor.slot(slot).time_remaining);
        run_until([&] { return floor.slot(slot).state == SlotState::ready; });
        settle();
    }

    void dismiss_explanation() {
        // Taps near the left edge until no explanation is left, and returns without a tap when
        // there was none.
        run_until([&] {
            if (exists<Info>()) tap(Vec2{5, 640});
            return !exists<Info>();
        });
    }
};

TEST_F(Jobs, EachKindOfJobIsStaffedStartedFinishedEarlyAndCollectedByTaps) {
    struct Case {
        BuildingIdentifier kind;
        int place;
        std::string job;
        int price;
        int finish_price;
    };
    // Pays for finishing early in all five cases, 14 in total.
    premium(100);
    // Each case works on job 2, with the place chosen to belong to it: 2 or 3 where a job has two
    // places, 1 for agents.
    for (const Case& each : {Case{tank_floor, 3, "tank_2", 200, 4}, Case{rocket_floor, 2, "rocket_2", 200, 4},
                             Case{food_floor, 2, "bread", 20, 2}, Case{research_floor_1, 2, "fighter_1", 200, 2},
                             Case{espionage_floor, 1, "agent_strength", 100, 2}}) {
        SCOPED_TRACE(each.job);
        BunkerLevel& floor = add_floor(each.kind);
        const BunkerOfficer& officer = add_officer(*area_working_on(each.kind), floor);
        const int coins_before = player_coins();
        const double premium_before = player_premium();

        open(floor);
        seat(officer, each.place);
        use(perform(2));
        EXPECT_EQ(floor.slot(2).name, each.job);
        EXPECT_EQ(coins_before - player_coins(), each.price);
        EXPECT_TRUE(officer.is_busy());

        // The same button as before, but on a running job it asks to finish early and charges
        // nothing until the question is confirmed.
        use(perform(2));
        confirm();
        EXPECT_EQ(premium_before - player_premium(), each.finish_price);
        EXPECT_EQ(globals().current_view, BunkerView::floors);

        // Finishing early has closed the dialog, so it is opened again to collect.
        open(floor);
        EXPECT_EQ(perform(2).content, "Collect");
        use(perform(2));
        // Some results bring an explanation that would cover the dialog and catch the tap on its
        // close button.
        dismiss_explanation();
        EXPECT_EQ(floor.slot(2).state, SlotState::idle);
        EXPECT_FALSE(officer.is_busy());
        close();
    }
    EXPECT_EQ(level_get_storage_count_sub(UnitName::tank_2), 1);
    EXPECT_EQ(research_level(UnitName::fighter_1), 1);
    // Training changes the agent's own area, so the result is an officer and not something in
    // storage.
    EXPECT_TRUE(first<BunkerOfficer>([](const auto& agent) { return agent.area == OfficerArea::agent_strength; }));
}

TEST_F(Jobs, ShortOfMoneyNothingIsTakenAndTheShopIsOffered) {
    const ShopSpy& shop = spy_on_shop();
    const BunkerLevel& floor = open_staffed(tank_floor);
    io_set(Section::user, "coins", 99);
    use(perform(1));
    EXPECT_EQ(floor.slot(1).state, SlotState::idle);
    EXPECT_EQ(player_coins(), 99);

    // Brings the coins to exactly 100, the price of the first tank, which must be enough.
    coins(1);
    io_set(Section::user, "premium", 1);
    use(perform(1));
    // The job is running now, so this second tap asks for premium, of which 1 is too little.
    use(perform(1));
    confirm();
    EXPECT_EQ(floor.slot(1).state, SlotState::processing);
    EXPECT_EQ(player_premium(), 1);
    // The spy has gathered both refusals in order: one for the start, one for finishing early.
    EXPECT_THAT(shop.offers, ElementsAre(Currency::coins, Currency::premium));
}

TEST_F(Jobs, QuestionsAboutARowStandLevelWithItButWholeOnTheDisplay) {
    const ShopSpy& shop = spy_on_shop();
    BunkerLevel& floor = add_floor(tank_floor);
    // One worker for each of the three jobs, so that a lack of coins is the one thing that stops
    // them.
    for (const int place : {0, 2, 4}) add_worker(floor, place);
    open(floor);
    io_set(Section::user, "coins", 0);
    use(perform(2));
    ASSERT_EQ(shop.places.size(), 1U);
    EXPECT_DOUBLE_EQ(shop.places.back().y, row(2).y);

    drag({400, 1100}, {400, 1000});
    run_seconds(1);
    // The lowest centre at which a popup still ends on the display. With a display 1280 high and a
    // popup of 400, for example, that would be 1080.
    const double lowest = screen_height - sprite::popup_bg.height / 2;
    // Without this the row's own height would already fit, and the test would say nothing about
    // the limit.
    ASSERT_GT(row(3).y, lowest);
    use(perform(3));
    ASSERT_EQ(shop.places.size(), 2U);
    EXPECT_DOUBLE_EQ(shop.places.back().y, lowest);

    io_set(Section::user, "coins", 1000);
    // The first tap starts the job, the second brings the question that is measured below.
    use(perform(2));
    use(perform(2));
    EXPECT_DOUBLE_EQ(the<Popup>().y, row(2).y) << "the question to finish early";
}

TEST_F(Jobs, AnAgentsDialogStaysOpenShortOfPremiumAndATrainedOneIsNoCandidate) {
    const ShopSpy& shop = spy_on_shop();
    BunkerLevel& floor = open_staffed(espionage_floor);
    // Taken from the seat while the dialog is open; the officer is needed again after the
    // training.
    BunkerOfficer& agent = *place(0).my_officer();
    io_set(Section::user, "premium", 0);
    use(perform(1));
    use(perform(1));
    confirm();
    EXPECT_THAT(shop.offers, ElementsAre(Currency::premium));
    // Finishing early leads back to the floors when it succeeds; a refusal has to leave the dialog
    // where it was.
    EXPECT_EQ(globals().current_view, BunkerView::espionage);

    wait_until_ready(floor, 1);
    use(perform(1));
    close();
    // Brings the trained agent back to the floor, so that the training and not the absence keeps
    // the agent off the list.
    carry(agent, floor);
    EXPECT_TRUE(slot_candidates(floor).empty());
}

TEST_F(Jobs, AnIdleAgentsLineShowsItsLengthWhileAFactorysWaitsForItsWorkers) {
    open(add_floor(espionage_floor));
    // Three lines, each with the full 100 although nobody is seated.
    EXPECT_EQ(std::ranges::count(texts(), time_(100)), 3);
    EXPECT_THAT(texts(), Not(Contains("-")));

    close();
    open(add_floor(tank_floor));
    EXPECT_THAT(texts(), Contains("-"));
}

TEST_F(Jobs, AnEmptySupplyStopsTanksButNeitherRocketsNorSupplies) {
    // Adding the negative of the present amount empties the store whatever it held.
    the<BunkerSupplyHandler>().add(SupplyResource::food, -the<BunkerSupplyHandler>().amount(SupplyResource::food));
    ASSERT_FALSE(supply_can_produce());
    // The tank floor comes last because its hint is not dismissed and would disturb the rounds
    // that expect none.
    for (const BuildingIdentifier kind : {rocket_floor, food_floor, tank_floor}) {
        const BunkerLevel& floor = open_staffed(kind);
        use(perform(1));
        EXPECT_EQ(floor.slot(1).state == SlotState::idle, kind == tank_floor);
        EXPECT_EQ(exists<Hint>(), kind == tank_floor);
    }
}

TEST_F(Jobs, NothingIsBoughtWithoutStaffOrThroughAPopupAPickerOrTheHeader) {
    BunkerLevel& floor = add_floor(research_floor_1);
    add_worker(floor, 0);
    add_officer(OfficerArea::research_1, floor);
    open(floor);
    // Compared once at the end, for all attempts. Place 0 is staffed, so job 1 could start at any
    // time and is held back just by what lies over its button, while job 2 has nobody.
    const int before = player_coins();

    use(perform(2));
    use(place(1));
    use(perform(1));
    use(place(1));
    show_hint(modal_y(), "Wait");
    use(perform(1));
    confirm();
    // Scrolls by the distance between the two, so that the button of job 1 comes to lie at the
    // height of the header.
    the<RowList>().set_scroll(perform(1).y - the<Header>().y);
    tap(perform(1).position() - Vec2{90, 0}); // Left of the header's own buttons.
    EXPECT_EQ(player_coins(), before);
}

TEST_F(Jobs, ASecondOfficerJoinsARunningJobAndTheTimeGlidesDown) {
    BunkerLevel& floor = open_staffed(tank_floor);
    const BunkerOfficer& helper = add_officer(OfficerArea::tank, floor);
    use(perform(1));
    seat(helper, 1);
    EXPECT_EQ(helper.produce, "tank_1");
    // The second officer shortens the job at once, but the row still shows more and runs down to
    // the true value within a second.
    EXPECT_EQ(floor.slot(1).time, 30);
    EXPECT_GT(row(1).shown_time(), 31);
    run_seconds(1);
    EXPECT_EQ(row(1).shown_time(), level_get_time_remaining(floor, 1));
}

TEST_F(Jobs, OnlyOneListIsOpenAndItGoesWithItsDialog) {
    BunkerLevel& floor = add_floor(tank_floor);
    // Gives the arrow a next floor to lead to.
    add_floor(ship_floor);
    open(floor);
    use(place(0));
    // Nobody is free yet, so the tap opens no list and no shade behind it.
    EXPECT_FALSE(exists<BunkerUiFade>());

    add_officer(OfficerArea::tank, floor);
    add_officer(OfficerArea::tank, floor);
    use(place(0));
    use(place(1));
    use(the<BtnNextLevel>()); // A long list reaches over the arrow.
    // Two free officers make two cards; two open lists would show four.
    EXPECT_EQ(count<BtnOfficerSelectable>(), 2);
    use(place(0));
    EXPECT_FALSE(exists<BunkerUiFade>() || exists<BtnOfficerSelectable>());
    use(place(1));
    press_key(Key::back);
    EXPECT_FALSE(exists<BunkerUiFade>() || exists<BtnOfficerSelectable>());
}

TEST_F(Jobs, ThePlaceOfAnOfficerWhoWaitsForTheLiftIsNotGivenAway) {
    BunkerLevel& floor = add_floor(tank_floor);
    BunkerOfficer& leaving = add_worker(floor, 0);
    BunkerOfficer& candidate = add_officer(OfficerArea::tank, floor);
    officer_select(leaving);
    // The officer called to the lift still holds place 0, though no longer counting as a worker:
    // the place can't be filled and job 1 can't start.
    EXPECT_FALSE(seat_officer(floor, job_offers(floor).front(), candidate, 0));
    EXPECT_THAT(slot_candidates(floor), ElementsAre(&candidate));
    EXPECT_FALSE(start_job(floor, job_offers(floor).front()));
}

TEST_F(Jobs, AFilledPlaceLeadsToTheOfficersHomeAndBack) {
    const BunkerLevel& floor = open_staffed(tank_floor);
    use(place(0));
    EXPECT_EQ(globals().current_view, BunkerView::living);
    close();
    // Closing the home leads back to the dialog of the very floor it was opened from, compared by
    // address.
    EXPECT_EQ(&row(1).floor(), &floor);
}

TEST_F(Jobs, AFilledPlaceTapsTheHomeWhichTakesTheLiftsWaitingRiderInstead) {
    BunkerLevel& floor = add_floor(tank_floor);
    const BunkerOfficer& worker = add_worker(floor, 0);
    BunkerOfficer& rider = add_officer(OfficerArea::tank, floor);
    call_to_lift(rider);
    run_until([&] { return rider.animation_state == OfficerAnimationState::stay_in_lift; });
    // Opened directly, because a tap on the floor would choose it as the goal of the rider who
    // waits in the lift.
    floor.open_dialog();
    settle();

    use(place(0));
    EXPECT_EQ(globals().current_view, BunkerView::production);
    EXPECT_TRUE(transporting_lift()->goal_chosen());
    run_until([&] { return rider.my_floor() == level_find(worker.living_floor); });
    // The name must not stay behind, or the next visit to the home would unfold the worker's row.
    EXPECT_EQ(globals().officer_to_extend, "");
}

TEST_F(Jobs, ResearchLinesKeepTheirSlotsAndShowTheNextLevelOnceCollected) {
    io_set(Section::research, UnitName::tank_1, 4);
    const BunkerLevel& floor = open_staffed(research_floor_1);
    EXPECT_THAT(offered(floor), ElementsAre("tank_1", "fighter_1", "ship_1", "rocket_1"));
    use(perform(1));
    wait_until_ready(floor, 1);
    use(perform(1));
    // Research began at 4, the job made it 5, so the row now offers 6. Its price fits 200 for each
    // level, as the 200 for a first level does.
    EXPECT_EQ(row(1).offer.level, 6);
    EXPECT_EQ(row(1).offer.price.amount, 1200);
}

TEST_F(Jobs, ALineAtItsTopLevelStartsNothing) {
    io_set(Section::research, UnitName::tank_1, max_research_level);
    io_set(Section::research, SupplyResource::food, 5);
    for (const BuildingIdentifier kind : {research_floor_1, research_floor_4}) {
        BunkerLevel& floor = open_staffed(kind);
        EXPECT_THAT(texts(), Contains("Maximum reached"));
        // The line at its top keeps its row but has no button, which leaves three.
        EXPECT_EQ(count<BtnLevelPerform>(), 3);
        // Place 0 is staffed, so the refusal comes from the level alone.
        EXPECT_FALSE(start_job(floor, row(1).offer));
    }
}

TEST_F(Jobs, ABetterProducerWaitsUntilTheRunningOneIsCollected) {
    io_set(Section::user, "level", 3);
    BunkerLevel& floor = add_floor(food_floor);
    // Place 4 is the first of job 3, the line whose product changes with the player's level.
    add_worker(floor, 4);
    open(floor);
    use(perform(3));
    io_set(Section::user, "level", 5);
    // Level 5 would already bring cake, but the running job keeps its line at muesli until it is
    // collected.
    EXPECT_THAT(offered(floor), ElementsAre("vegetable", "bread", "muesli"));
    wait_until_ready(floor, 3);
    use(perform(3));
    EXPECT_EQ(row(3).offer.name, "cake");
}

TEST_F(Jobs, ThreeRowsFitWithTheirGapsAndLieStillUnderADrag) {
    for (const BuildingIdentifier kind : {food_floor, espionage_floor, rocket_floor}) {
        SCOPED_TRACE(spelling(kind));
        open(add_floor(kind));
        const double top = row(1).box().top;
        EXPECT_LE(row(3).box().bottom(), screen_height + 1) << "a rocket row's last divider may end a unit below";
        drag({400, 1100}, {400, 400});
        run_seconds(1);
        // Rows that fit must not move at all, however long the drag.
        EXPECT_EQ(row(1).box().top, top);
        close();
    }
}

TEST_F(Jobs, ARefreshKeepsTheScrollAndAnArrowStartsAtTheTopOfTheNextFloor) {
    BunkerLevel& tanks = add_floor(tank_floor);
    const BunkerLevel& ships = add_floor(ship_floor);
    // Job 3 needs a worker, since starting it is what causes the refresh.
    add_worker(tanks, 4);
    open(tanks);
    drag({400, 1100}, {400, 400});
    run_seconds(1);
    use(perform(3));
    EXPECT_EQ(tanks.slot(3).name, "tank_3");
    // The last row still ends at the lower edge, so the refresh has not thrown the list back to
    // its top.
    EXPECT_DOUBLE_EQ(row(3).box().bottom(), screen_height);

    use(the<BtnNextLevel>());
    EXPECT_EQ(&row(1).floor(), &ships);
    EXPECT_EQ(the<RowList>().scroll(), 0);
}

TEST_F(Jobs, TheTutorialOpensOneControlAtEachStep) {
    BunkerLevel& floor = add_floor(tank_floor);
    const BunkerOfficer& officer = add_officer(OfficerArea::tank, floor);
    open(floor);
    globals().tutorial = globals().tutorial_step_enabled = true;
    globals().tutorial_step = TutorialStep::open_work_slot;
    // At this step place 0 alone may open its list, and the card that then appears can't be chosen
    // yet.
    use(place(1));
    use(place(0));
    use(the<BtnOfficerSelectable>());
    EXPECT_FALSE(officer.assigned_to_slot);

    globals().tutorial_step = TutorialStep::assign_officer;
    use(the<BtnOfficerSelectable>());
    // The seat is filled, but the button has to wait for the next step.
    use(perform(1));
    EXPECT_EQ(officer.assigned_to_slot, 0);
    EXPECT_EQ(floor.slot(1).state, SlotState::idle);

    globals().tutorial_step = TutorialStep::start_production;
    use(perform(1));
    EXPECT_EQ(floor.slot(1).state, SlotState::processing);
}

TEST_F(Jobs, TheSecondPlaceIsExplainedOnce) {
    // The fixture marks this explanation as seen; 0 brings it back for this test.
    io_set(Section::general, "showed_info_second_slot", 0);
    open_staffed(tank_floor);
    EXPECT_TRUE(exists<Info>());
    dismiss_explanation();
    open_staffed(ship_floor);
    EXPECT_FALSE(exists<Info>());
}

} // namespace
} // namespace garrison
