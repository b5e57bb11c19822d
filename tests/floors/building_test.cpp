/*
 * Follows a new floor from bunker_level_add until it opens, with the clock moved by skip() and
 * reopen() instead of real waiting. A floor under construction has a button that finishes it at
 * once for premium, and that button goes when the floor stands. Further tests cover the buttons
 * below the last floor, the teacher of a new academy and the marks on newly unlocked kinds, which
 * depend on two stored levels.
 */
#include "floors/building.h"
#include "floors/buttons/btn_level_build_end.h"
#include "floors/buttons/bunker_level_add.h"
#include "floors/economy.h"
#include "floors/unlocks.h"
#include "officers/arrivals.h"
#include "officers/staff.h"
#include "support/floor_test.h"

namespace garrison {
namespace {

using enum BuildingIdentifier;
using Building = FloorTest;

// Ids as bunker_level_add takes them; level_find(4) and the like take the position in the bunker
// instead.
constexpr int tank_floor_id = 5;
constexpr int academy_id = 17;

TEST_F(Building, AFloorOpensOnceItsCopysTimeHasPassed) {
    EXPECT_EQ(bunker_level_add(999), nullptr);
    const BunkerLevel& first_copy = *bunker_level_add(tank_floor_id);
    // The first tank floor sets the time of the next arrival, and a second copy must leave it
    // alone.
    const DateTime first_arrival = io_time(Section::time, "next_production_tank");
    tap_floor(first_copy);
    EXPECT_FALSE(caller());
    EXPECT_EQ(bunker_level_add(tank_floor_id)->build_time, 120);
    EXPECT_EQ(io_time(Section::time, "next_production_tank"), first_arrival);
    EXPECT_TRUE(machine.log.mentions("timer_id = production_tank"));
    EXPECT_TRUE(machine.log.mentions("build_end at "));

    // Enough for the first copy but only half of the second's 120 seconds, so the quest counts 1.
    skip(60);
    run_seconds(1);
    EXPECT_EQ(progress->quests["build tank_floor"], 1);
    tap_floor(first_copy);
    EXPECT_EQ(caller(), &first_copy);

    // Now the second copy, at position 4, has had its 120 seconds too, the last of them while the
    // game was closed.
    reopen(60);
    EXPECT_TRUE(level_find(4)->build_finished);
    EXPECT_FALSE(exists<BtnLevelBuildEnd>());
}

TEST_F(Building, FinishingNowIsFreeOnceTheFloorStands) {
    for (const int wait : {0, 600}) {
        io_set(Section::user, "premium", 10);
        const BunkerLevel& site = *bunker_level_add(tank_floor_id);
        tap_button(site, the<BtnLevelBuildEnd>());
        // The time passes with the question already open. After 600 seconds the floor stands, so
        // confirming takes nothing; without the wait it takes 4 of the 10.
        skip(wait);
        confirm();
        EXPECT_TRUE(site.build_finished);
        EXPECT_EQ(player_premium(), wait == 0 ? 6 : 10);
    }
}

TEST_F(Building, ShortOfPremiumTheBuildGoesOnAndOnlyTheShopIsOffered) {
    const ShopSpy& shop = spy_on_shop();
    // One less than the 4 that the same build costs in the test above.
    io_set(Section::user, "premium", 3);
    const BunkerLevel& site = *bunker_level_add(tank_floor_id);
    tap_button(site, the<BtnLevelBuildEnd>());
    confirm();
    EXPECT_FALSE(site.build_finished);
    EXPECT_EQ(player_premium(), 3);
    EXPECT_THAT(shop.offers, testing::ElementsAre(Currency::premium));
    EXPECT_TRUE(exists<BtnLevelBuildEnd>());
}

TEST_F(Building, TheButtonsKeepTheirPlaceUnderTheLastFloor) {
    const double gap = the<BunkerLevelAdd>().y - level_find(level_count() - 1)->y;
    for (int built = 0; built < 8; ++built) add_floor(tank_floor);
    run_frames();
    EXPECT_EQ(the<BunkerLevelAdd>().y - level_find(level_count() - 1)->y, gap);
    // bunker_level_max_y has to grow with the floors, or the last button would lie beyond it.
    EXPECT_LE(the<BunkerLevelSort>().box().bottom(), globals().bunker_level_max_y);
}

TEST_F(Building, AnAcademyComesWithATeacherAndNoArrivals) {
    const BunkerLevel& academy = *bunker_level_add(academy_id);
    EXPECT_EQ(officer_find(academy.teachers[0])->my_floor(), &academy);
    EXPECT_THAT(officer_get_spawned(5), testing::IsEmpty());
    // The teacher exists but is not part of this count.
    EXPECT_EQ(officers_all_count(), 0);
}

TEST_F(Building, NewKindsAreMarkedFromTheLastLevelShownUntilSeen) {
    // The marks cover what came after level 2, the last one announced, up to the player's level 3.
    io_set(Section::general, "show_level_up_last", 2);
    io_set(Section::user, "level", 3);
    bunker_unlock_refresh();
    EXPECT_THAT(bunker_unlock_get(), testing::ElementsAre(living_floor_1, living_floor_2, food_floor, research_floor_1,
                                                          weapen_floor, espionage_floor));
    bunker_unlock_delete(weapen_floor);
    EXPECT_EQ(bunker_unlock_count(FloorCategory::education), 1);
    EXPECT_TRUE(bunker_unlock_contains(espionage_floor));

    // The top level, 100, is refused as an argument: the result is empty and the log says so.
    EXPECT_TRUE(items_get_unlocked(max_player_level).empty());
    EXPECT_TRUE(machine.log.mentions("item_get_unlocked: given user level isn't valid! 100"));
}

} // namespace

} // namespace garrison
