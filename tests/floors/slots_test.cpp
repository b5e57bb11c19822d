/*
 * Follows the jobs in the slots of floors: level_produce, level_research, level_spy and
 * level_educate start one, passing time or slot_finish makes it ready, and a tap or slot_harvest
 * brings it in. Crew, research and teachers decide how long a job takes and whether it may start.
 * Tests move the clock with skip() or reopen() and let a floor notice it through tick().
 * Harvesting frees the slot and its officers; a job that cannot be harvested stays ready.
 */
#include "floors/buttons/btn_bunker_harvest.h"
#include "floors/economy.h"
#include "floors/slots/espionage.h"
#include "floors/slots/production.h"
#include "floors/slots/research.h"
#include "floors/slots/research_factors.h"
#include "floors/slots/slots.h"
#include "floors/slots/training.h"
#include "floors/storage.h"
#include "floors/supplies.h"
#include "foundation/modals/popup.h"
#include "foundation/text/lang.h"
#include "officers/jobs.h"
#include "officers/places.h"
#include "officers/staff.h"
#include "support/floor_test.h"

namespace garrison {
namespace {

using enum BuildingIdentifier;
using Slots = FloorTest;

// The same number used in two ways: this one goes to level_research, the next to level_educate.
constexpr int first_tank_research = 1;
constexpr int first_tank_course = 1;

TEST_F(Slots, WorkTimeFollowsTheCrewAndItsLagBehindResearch) {
    BunkerLevel& factory = add_floor(tank_floor);
    // Without a crew the time is 0, which means that there is none and not that the work is done
    // at once.
    EXPECT_EQ(item_prod_time("tank_1", 1, factory), 0);
    BunkerOfficer& first_worker = add_worker(factory, 0);
    add_officer(OfficerArea::tank, factory); // Stands in the second place without serving it.
    EXPECT_EQ(item_prod_time("tank_1", 1, factory), 60);

    io_set(Section::research, "tank_1", 3);
    // Level 1 lags two behind research level 3, and the time goes up to 360. A second worker at
    // level 3 brings it down to 90.
    first_worker.specifications[0] = 1;
    EXPECT_EQ(item_prod_time("tank_1", 1, factory), 360);
    add_worker(factory, 1).specifications[0] = 3;
    EXPECT_EQ(item_prod_time("tank_1", 1, factory), 90);
    // The selection enters into the result: with the first worker selected the time rises from 90
    // to 240, although nobody has left the floor.
    officer_select(first_worker);
    EXPECT_EQ(item_prod_time("tank_1", 1, factory), 240);
}

TEST_F(Slots, AnOfficerWhoJoinsKeepsTheShareThatIsDone) {
    BunkerLevel& factory = add_floor(tank_floor);
    add_worker(factory, 0);
    level_produce(factory, "tank_1", 1);
    // Half of the 60 seconds that one worker needs.
    skip(30);
    factory.tick();
    add_worker(factory, 1);
    level_time_recalculate(factory, 1, 400);
    EXPECT_EQ(factory.slot(1).time, 200);
    // The half that was done stays done: of the new 200 seconds 100 are left, not the 170 that
    // taking off the 30 seconds would give.
    EXPECT_EQ(seconds_until(factory.slot(1).timestamp), 100);
}

TEST_F(Slots, AJobOfEveryKindEndsWhileTheGameIsClosedAndIsHarvestedByATap) {
    // Names are kept because reopen() loads the officers anew.
    const auto name_of = [](const BunkerOfficer& officer) { return officer.name; };
    // Places count from 0 and slots from 1. Here two places serve a slot, so place 2 belongs to
    // slot 2 and place 4 to slot 3; on the espionage floor below each slot has one place.
    const std::string builder = name_of(add_worker(add_floor(tank_floor), 2));
    add_worker(add_floor(food_floor), 0);
    const std::string scientist = name_of(add_worker(add_floor(research_floor_1), 0));
    const std::string agent = name_of(add_worker(add_floor(espionage_floor), 1));
    BunkerLevel& academy = add_floor(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    const std::string pupil = name_of(add_officer(OfficerArea::tank, academy));

    level_produce(*level_find(tank_floor), "tank_2", 2);
    level_produce(*level_find(food_floor), "vegetable", 1);
    level_research(*level_find(research_floor_1), 1, first_tank_research);
    ASSERT_TRUE(level_spy(*level_find(espionage_floor), 2, level_spy_get_id("agent_strength").value()));
    ASSERT_TRUE(level_educate(academy, 1, first_tank_course));
    // Too short for any of the jobs, so this shows that running jobs come through a restart; the
    // hour below lets all of them end.
    reopen(5);
    for (const BunkerLevel& floor : all<BunkerLevel>()) EXPECT_FALSE(floor.has_ready_slot());
    for (const std::string& name : {builder, scientist, agent, pupil}) EXPECT_TRUE(officer_find(name)->is_busy());

    reopen(3600);
    // Makes room in the store, since a harvest is cut off at the capacity and would not show its
    // full 50.
    the<BunkerSupplyHandler>().add(SupplyResource::food, -200);
    const double food = the<BunkerSupplyHandler>().amount(SupplyResource::food);
    tap_slot(*level_find(tank_floor), 2);
    tap_slot(*level_find(food_floor), 1);
    tap_slot(*level_find(espionage_floor), 2);
    tap_slot(*level_find(weapen_floor), 1);
    tap_slot(*level_find(research_floor_1), 1);

    EXPECT_EQ(level_get_storage_count_sub(UnitName::tank_2), 1);
    EXPECT_EQ(player_xp(), 425);
    EXPECT_NEAR(the<BunkerSupplyHandler>().amount(SupplyResource::food), food + 50, 1);
    EXPECT_EQ(research_level(UnitName::tank_1), 1);
    // The mission changes the agent's own area, so the agent comes back as another kind.
    EXPECT_EQ(officer_find(agent)->area, OfficerArea::agent_strength);
    EXPECT_EQ(officer_find(pupil)->specifications[0], 1);
    // A producer stays assigned to its slot after the harvest, while a scientist goes back to the
    // unassigned.
    EXPECT_EQ(officer_find(builder)->assigned_to_slot, 2);
    EXPECT_THAT(level_find(research_floor_1)->officers_unassigned, testing::ElementsAre(scientist));
    EXPECT_EQ(progress->quests["research tank_1_1"], 1);
    EXPECT_EQ(progress->quests["educate tank_1_1"], 1);
    for (const BunkerOfficer& officer : all<BunkerOfficer>()) EXPECT_FALSE(officer.is_busy());
    for (const BunkerLevel& floor : all<BunkerLevel>()) EXPECT_FALSE(floor.has_ready_slot());
}

TEST_F(Slots, AJobCountsOnceThoughTheStorageRefusesItOrTheClockGoesBack) {
    BunkerLevel& factory = add_floor(tank_floor);
    const BunkerOfficer& worker = add_worker(factory, 0);
    // Fills the whole storage with another unit, so the finished tank has no room.
    io_set(Section::storage, "ship_1", level_get_storage_max());
    level_produce(factory, "tank_1", 1);
    slot_finish(factory, 1);
    factory.tick();

    tap_slot(factory, 1);
    EXPECT_EQ(the<Hint>().content, lang("hint_storage_full"));
    confirm();
    // The end of the job now lies in the future again. The slot must stay ready all the same, and
    // the quest, which counted when the job ended, must not count twice.
    skip(-30);
    run_seconds(2);
    EXPECT_EQ(factory.slot(1).state, SlotState::ready);
    EXPECT_TRUE(worker.is_busy());
    EXPECT_EQ(level_get_storage_count_sub(UnitName::tank_1), 0);
    EXPECT_EQ(progress->quests["produce tank_1"], 1);
}

TEST_F(Slots, FinishingNowCostsOnlyWhenItHelpsAndCanBePaid) {
    const ShopSpy& shop = spy_on_shop();
    BunkerLevel& factory = add_floor(tank_floor);
    add_worker(factory, 4);
    // Starts a job, lets 90 seconds of it pass and taps it, which opens the question whether to
    // finish it now.
    const auto offer = [&](int balance) {
        io_set(Section::user, "premium", balance);
        level_produce(factory, "tank_3", 3);
        skip(90);
        factory.tick();
        tap_slot(factory, 3);
    };

    // The price is 3, so a balance of 2 leads to the shop and the job goes on untouched.
    offer(2);
    confirm();
    EXPECT_EQ(factory.slot(3).state, SlotState::processing);
    EXPECT_EQ(player_premium(), 2);
    EXPECT_THAT(shop.offers, testing::ElementsAre(Currency::premium));

    offer(3);
    confirm();
    EXPECT_EQ(factory.slot(3).state, SlotState::ready);
    EXPECT_EQ(player_premium(), 0);

    offer(3);
    // The job ends by itself while the question is open, so confirming finds nothing to pay for.
    skip(100);
    confirm();
    EXPECT_EQ(factory.slot(3).state, SlotState::ready);
    EXPECT_EQ(player_premium(), 3);
}

TEST_F(Slots, BusyButtonsPackToTheRightAndShieldTheFloor) {
    BunkerLevel& factory = add_floor(tank_floor);
    add_worker(factory, 0);
    add_worker(factory, 4);
    level_produce(factory, "tank_1", 1);
    // A single busy button stands in the corner. It is read now because the next job pushes this
    // button 91 to the left.
    const double corner = level_get_button(factory, 1)->x;
    level_produce(factory, "tank_3", 3);
    EXPECT_EQ(level_get_button(factory, 3)->x, corner);
    EXPECT_EQ(level_get_button(factory, 1)->x, corner - 91);
    EXPECT_FALSE(level_get_button(factory, 2)->visible);
    tap_slot(factory, 1);
    // The button lies over the floor, and a tap on it must not open the floor as well.
    EXPECT_FALSE(caller());
}

TEST_F(Slots, ResearchTakesTwiceAsLongAloneAndStopsAtTheTopLevel) {
    BunkerLevel& laboratory = add_floor(research_floor_1);
    add_worker(laboratory, 0);
    EXPECT_EQ(research_time(laboratory, 1, first_tank_research), 200);
    add_worker(laboratory, 1);
    EXPECT_EQ(research_time(laboratory, 1, first_tank_research), 100);

    constexpr int second_energy_research = 134;
    // Puts one subject at the top in advance, so the loop harvests a research that may not raise
    // anything next to one that must.
    io_set(Section::research, "tank_1", max_research_level);
    for (const int id : {first_tank_research, second_energy_research}) {
        level_research(laboratory, 1, id);
        slot_finish(laboratory, 1);
        slot_harvest(laboratory, 1);
    }
    // Reads the stored number itself, so a level past the top could not be hidden by the function
    // that reports it.
    EXPECT_EQ(io_int(Section::research, "tank_1"), max_research_level);
    EXPECT_EQ(research_level(SupplyResource::energy), 1);
}

TEST_F(Slots, BothSidesValuesAreSharesOfThePlayersTopLevel) {
    using enum UnitName;
    EXPECT_DOUBLE_EQ(research_get_unit_property_factor(FightParty::player, tank_1, UnitProperty::health, 2),
                     120.0 / 200);
    // The alien's 12 is measured against the player's 30 at the top level, which makes the shares
    // of both sides comparable.
    EXPECT_DOUBLE_EQ(research_get_unit_property_factor(FightParty::alien, tank_1, UnitProperty::force, 2), 12.0 / 30);
    EXPECT_EQ(research_get_unit_property_factor(FightParty::alien, tank_1, UnitProperty::force, 10), 1);
    // For tank_1 this is the difference of 0.4 and 0.1 over their sum, 0.6. For rocket_1 it is the
    // plain quotient 12.5, so callers cannot count on a result of at most 1.
    EXPECT_DOUBLE_EQ(research_get_factor_unit(tank_1, 1), (0.4 - 0.1) / (0.4 + 0.1));
    EXPECT_DOUBLE_EQ(research_get_factor_unit(rocket_1, 1), 50.0 / 4);
}

TEST_F(Slots, EachTeacherTakesTwoPupilsUpToTheResearchLevel) {
    BunkerLevel& academy = add_floor(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    tap_floor(academy);
    EXPECT_EQ(the<Hint>().content, lang("hint_teacher_has_not_students"));
    confirm();

    add_officer(OfficerArea::tank, academy);
    add_officer(OfficerArea::tank, academy);
    EXPECT_FALSE(exists<Hint>());
    const BunkerOfficer& third = add_officer(OfficerArea::tank, academy);
    EXPECT_EQ(the<Hint>().content, lang("hint_officer_cannot_be_a_pupil"));
    // One teacher has two pupils already, so the third slot stays shut until a second teacher
    // comes. Once the course runs, the same call is refused again.
    EXPECT_FALSE(level_educate(academy, 3, first_tank_course));
    level_add_teacher(academy, 1, OfficerArea::teacher_2);
    EXPECT_TRUE(level_educate(academy, 3, first_tank_course));
    EXPECT_FALSE(level_educate(academy, 3, first_tank_course));

    EXPECT_TRUE(officer_is_up_to_date(third, first_tank_course));
    // With no research there was nothing left to learn; one level of it puts the officer behind.
    io_set(Section::research, "tank_1", 1);
    EXPECT_FALSE(officer_is_up_to_date(third, first_tank_course));
}

} // namespace

} // namespace garrison
