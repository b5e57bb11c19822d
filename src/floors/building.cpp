/*
 * Starts the construction of a floor and later completes it. Starting stacks an unfinished record
 * with an end time; the floor's tick then calls `level_process_build`, which does nothing until
 * that time has passed. Completion marks the floor as built, reports it to achievements, quests
 * and statistics, and saves. No counter runs down: the time left is worked out from the timestamp.
 */
#include "floors/building.h"

#include "engine/log.h"
#include "engine/world.h"
#include "floors/bunker_level.h"
#include "floors/floor_queries.h"
#include "floors/floor_stack.h"
#include "floors/slots/training.h"
#include "floors/supplies.h"
#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/statistics.h"
#include "officers/arrivals.h"
#include "officers/bunker_officer.h"
#include "officers/officer_kind.h"

namespace garrison {
namespace {

constexpr int tutorial_build_time = 2;

// Runs once for a floor, because `level_process_build` turns away a finished one. The flag is set
// first, since `refresh_buttons` reads it to remove the construction button.
void level_build_harvest(BunkerLevel& floor) {
    floor.build_finished = true;
    floor.refresh_buttons();
    achievement_add(AchievementType::build_floors);
    quest_add_amount(QuestCommand::build, spelling(floor.building_identifier));
    stats_add(floor.building_identifier);
    save();
}

/// The tutorial's next move after building is to carry the officer there.
void point_at_first_officer() {
    globals().tutorial_step_enabled = true;
    tutorial_remove_hands();
    if (auto* officer = first<BunkerOfficer>()) tutorial_point_at(*officer, {0, -officer->height() / 3});
}

} // namespace

BunkerLevel* bunker_level_add(int building_id) {
    const std::optional<BuildingIdentifier> identifier = identifier_of_building(building_id);
    if (!identifier) return nullptr;

    FloorRecord record(building_id, *identifier, 1);
    // Counted before `create_level`, so the new floor is not included: with a count of 2 this one
    // is copy 3. The copy number helps to choose the build time, and a kind without one gets 0
    // seconds.
    const int copy = level_get_count(*identifier) + 1;
    record.build_finished = false;
    record.build_time = globals().tutorial ? tutorial_build_time : level_get_build_time(*identifier, copy).value_or(0);
    record.build_timestamp = now().plus_seconds(record.build_time);
    _log("build_end at ", record.build_timestamp.days);
    BunkerLevel& floor = create_level(std::move(record));

    const std::optional<OfficerArea> arrivals = area_working_on(*identifier);
    _log("timer_id = ", arrivals ? arrival_timer_id(*arrivals) : "");
    arrival_timer_enable(*identifier);
    if (floor.kind().work == Work::training) level_add_teacher(floor, 0, OfficerArea::weapen);
    // A build time of 0 is already over, so such a floor is finished here and not at its next
    // tick.
    level_process_build(floor);
    level_navigation_refresh();
    supply_refresh();
    show_last_level();
    save();
    return &floor;
}

void level_process_build(BunkerLevel& floor) {
    if (floor.build_finished || floor.build_time_remaining() > 0) return;
    level_build_harvest(floor);
    if (globals().tutorial && globals().tutorial_step == TutorialStep::select_officer) point_at_first_officer();
}

} // namespace garrison
