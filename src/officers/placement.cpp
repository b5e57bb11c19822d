#include "officers/placement.h"

#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"
#include "officers/staff.h"

#include <algorithm>

namespace garrison {
namespace {

/// Makes sure that the floor lists the officer. False when it has no room.
bool keep_place(BunkerLevel& floor, const OfficerRecord& officer) {
    if (level_contains_officer(floor, officer)) return true;
    const std::optional<int> place = level_find_first_free(floor);
    if (place) floor.officers[*place] = officer.name;
    return place.has_value();
}

void check_home(OfficerRecord& officer) {
    BunkerLevel* home = level_find(officer.living_floor);
    const bool holds = home && home->building_category() == FloorCategory::appartement && keep_place(*home, officer);
    if (!holds) officer.living_floor = no_floor;
}

/// An officer stays busy only with a job that its floor can still finish.
void check_job(OfficerRecord& officer, const BunkerLevel& floor) {
    const auto runs = [&floor](std::string WorkSlot::*field, const std::string& value) {
        return !value.empty() && std::ranges::count(floor.slots, value, field) > 0;
    };
    if (!runs(&WorkSlot::name, officer.produce)) officer.produce.clear();
    if (!runs(&WorkSlot::name, officer.research)) officer.research.clear();
    officer.is_available = officer.produce.empty() && officer.research.empty();
    officer.is_learning = runs(&WorkSlot::officer, officer.name);
    if (!officer.is_learning) officer.learning_id.reset();
    if (floor.kind().work == Work::none || officer.assigned_to_slot != level_find_index(floor, officer))
        officer.assigned_to_slot.reset();
}

/// Where it stood; from the lift it goes home, or to the lobby when it has no home.
BunkerLevel* floor_to_stand_on(const OfficerRecord& officer) {
    BunkerLevel* floor = level_find(officer.current_floor);
    const bool may_stay =
        floor && floor->building_category() != FloorCategory::appartement && keep_place(*floor, officer);
    if (may_stay) return floor;
    floor = level_find(officer.has_home() ? officer.living_floor : lobby_floor);
    if (floor) keep_place(*floor, officer);
    return floor;
}

void place(BunkerOfficer& officer) {
    if (officer.is_newcomer() && !officer.is_teacher() && !officer.is_dismissed) {
        check_job(officer, *levels().front());
        officer.arrive();
        return;
    }
    if (!officer.is_teacher()) check_home(officer);
    const BunkerLevel* floor = officer.is_teacher() ? officer.my_floor() : floor_to_stand_on(officer);
    if (!floor || officer.is_dismissed) {
        officer_destroy(officer);
        return;
    }
    officer.old_floor = officer.current_floor = floor->my_floor_number;
    if (!officer.is_teacher()) check_job(officer, *floor);
    officer.stand_on(*floor);
}

} // namespace

void officers_assign_to_levels() {
    // A copy, since placing destroys those who were dismissed.
    const auto officers = staff().all_officers;
    for (const auto& [name, officer] : officers) place(*officer);
    for (const Ref<BunkerLevel>& floor : levels()) {
        floor->officers_unassigned.clear();
        for (const BunkerOfficer* officer : level_officers(*floor)) level_list_if_unassigned(*floor, *officer);
        floor->refresh_buttons();
    }
}

} // namespace garrison
