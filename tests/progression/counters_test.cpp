/*
 * Does one piece of work of each kind in a bunker, from producing units to selling one, and checks
 * how far each achievement has counted. Most floors go through the same two helpers: staffed
 * builds a floor with a worker in slot 0, and harvest completes the job in slot 1 and collects it
 * with a tap.
 */
#include "dialogs/storage/storage_actions.h"
#include "floors/economy.h"
#include "floors/slots/production.h"
#include "floors/slots/research.h"
#include "floors/slots/slots.h"
#include "floors/slots/training.h"
#include "officers/places.h"
#include "progression/achievements/achievements.h"
#include "progression/ports.h"
#include "support/floor_test.h"

namespace garrison {
namespace {

using Counters = FloorTest;

TEST_F(Counters, ADaysWorkInTheBunkerFeedsTheAchievements) {
    using enum AchievementType;
    using enum BuildingIdentifier;
    wire_progression(*game().ports);
    achievement_init();
    add_officer(OfficerArea::tank, add_floor(living_floor_1));
    EXPECT_EQ(achievement_get_amount(population), 1);

    const auto staffed = [](BuildingIdentifier kind) -> BunkerLevel& {
        BunkerLevel& floor = add_floor(kind);
        add_worker(floor, 0);
        return floor;
    };
    const auto harvest = [this](BunkerLevel& floor) {
        // Ends the job at once instead of waiting out its time. The floor is ticked before the
        // tap, so it has run once with the finished slot.
        slot_finish(floor, 1);
        floor.tick();
        tap_slot(floor, 1);
    };
    for (const UnitType type : every<UnitType>) {
        BunkerLevel& factory = staffed(floor_of(type));
        level_produce(factory, spelling(unit_of(type, 1)), 1);
        harvest(factory);
        // This counter belongs to one unit type, so it stands at 1 each time, while produce_units
        // below adds up all types and reaches 4.
        EXPECT_EQ(achievement_get_amount(start_production_of(type)), 1) << spelling(type);
    }
    BunkerLevel& kitchen = staffed(food_floor);
    level_produce(kitchen, "vegetable", 1);
    harvest(kitchen);
    BunkerLevel& academy = add_floor(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    add_officer(OfficerArea::tank, academy);
    level_educate(academy, 1, 1);
    harvest(academy);
    BunkerLevel& laboratory = staffed(research_floor_1);
    level_research(laboratory, 1, 1);
    harvest(laboratory);
    const int proceeds = sell_units(UnitName::tank_1, 1);
    // Without this, a sale that brought in nothing would match two counters that had never moved.
    ASSERT_GT(proceeds, 0);

    for (const auto& [type, amount] : {std::pair{produce_units, 4},
                                       {store_building, 4},
                                       {collect_products, 1},
                                       {produce_products, 1},
                                       {supply_max, 1},
                                       {research_objects, 1},
                                       {educate_officers, 1},
                                       {earn_experience, 45},
                                       {sell_building, proceeds},
                                       {earn_money, proceeds}}) {
        EXPECT_EQ(achievement_get_amount(type), amount) << spelling(type);
    }
}

} // namespace

} // namespace garrison
