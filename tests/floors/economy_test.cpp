/*
 * Checks the sums behind experience, coins, premium prices and supplies. The first tests call the
 * functions and read the balance back, or go through a table of worked prices. The supply tests
 * let a fixed group of officers eat while time runs or is skipped, and read the amounts from the
 * BunkerSupplyHandler.
 */
#include "floors/economy.h"
#include "floors/supplies.h"
#include "officers/staff.h"
#include "support/floor_test.h"

namespace garrison {
namespace {

using Economy = FloorTest;

TEST_F(Economy, OneGainRaisesEveryLevelThatItReachesUpToTheLast) {
    // A single gain has to carry the player through several levels at once, up to 7 here.
    xp(299);
    EXPECT_EQ(player_level(), 7);
    EXPECT_TRUE(io_flag(Section::general, "show_level_up"));
    xp(1e6);
    EXPECT_EQ(player_level(), max_player_level);
}

TEST_F(Economy, OnlyGainsCountAsEarned) {
    const int before = player_coins();
    coins(30);
    // Takes the balance to exactly 0. The 30 earned stay on record, and a price of 0 still passes
    // while 1 does not.
    pay({before + 30, Currency::coins});
    EXPECT_EQ(progress->achievements[AchievementType::earn_money], 30);
    EXPECT_TRUE(coins_check(0));
    EXPECT_FALSE(can_afford({1, Currency::coins}));
}

using FinishPrice = GameTest;

TEST_F(FinishPrice, IsTheShareOfTheTimeLeftRoundedUp) {
    start_blank();
    // The price is full * remaining / total, rounded up and kept between 1 and full: 7 * 50 / 100
    // = 3.5 gives 4, and 9000 seconds left of 60 still cost 5. A total of 0 gives 1.
    const struct {
        double full, total, remaining;
        int price;
    } cases[] = {{30, 600, 300, 15}, {30, 600, 1, 1}, {7, 100, 50, 4}, {0, 60, 60, 1}, {5, 0, 0, 1}, {5, 60, 9000, 5}};
    for (const auto& [full, total, remaining, price] : cases)
        EXPECT_EQ(premium_inbetween(full, total, remaining), price);
    EXPECT_TRUE(machine.log.mentions("premium = 7 | t_s = 100 | t_r = 50 -> inbetween = 4"));
}

class Supplies : public FloorTest {
protected:
    /// Ten workers eat one food a tick. Agents eat nothing.
    void SetUp() override {
        // Comes first, because the officers need a running game.
        FloorTest::SetUp();
        for (int worker = 0; worker < 10; ++worker) officer_create_custom(OfficerArea::tank);
        // Would show up as 1.1 food a tick if agents were counted.
        officer_create_custom(OfficerArea::agent_dumb);
    }

    static double food() { return the<BunkerSupplyHandler>().amount(SupplyResource::food); }
};

TEST_F(Supplies, StartFullAndDrainEveryTenSecondsUntilProductionStops) {
    EXPECT_EQ(food(), 500);
    // Holds two whole ticks: food loses 1 in each and oxygen 0.4.
    run_seconds(25);
    EXPECT_NEAR(food(), 498, 1e-9);
    EXPECT_NEAR(the<BunkerSupplyHandler>().amount(SupplyResource::oxygen), 499.2, 1e-9);

    // Leaves 0.5, less than one tick needs. Production is still allowed, and the next tick must
    // stop at 0 instead of going below.
    the<BunkerSupplyHandler>().add(SupplyResource::food, -497.5);
    EXPECT_TRUE(supply_can_produce());
    run_seconds(11);
    EXPECT_EQ(food(), 0);
    EXPECT_FALSE(supply_can_produce());

    io_set(Section::user, "level", 1);
    supply_refresh();
    EXPECT_TRUE(supply_can_produce()) << "a locked resource counts as full";
}

TEST_F(Supplies, AnAbsenceIsSettledOnceAndLeavesAThird) {
    // About 100 ticks of 1 food each, taken from 500.
    reopen(1005);
    const double after_absence = food();
    EXPECT_NEAR(after_absence, 400, 1);
    reopen();
    EXPECT_EQ(food(), after_absence);
    // Far more than the store could feed, but an absence takes at most two thirds of what was
    // there.
    reopen(1e6);
    EXPECT_DOUBLE_EQ(food(), after_absence / 3);
}

TEST_F(Supplies, AHarvestFillsUpToTheCapacityAndSurvivesACrash) {
    supply_add("bread");
    EXPECT_EQ(food(), 500);
    // The two floors raise the capacity to 1000, so bread now adds its full 100 where it added
    // nothing before; 600 of 1000 is the share of 0.6.
    add_floor(BuildingIdentifier::food_floor);
    add_floor(BuildingIdentifier::food_floor);
    supply_add("bread");
    save();
    run_frames();
    kill();
    reopen();
    EXPECT_EQ(food(), 600);
    EXPECT_DOUBLE_EQ(supply_get_factor(SupplyResource::food), 0.6);
}

} // namespace

} // namespace garrison
