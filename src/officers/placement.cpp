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

/// A homeless officer who was saved in the lift takes the lobby's place from whoever held it.
void take_lobby(BunkerLevel& lobby, const OfficerRecord& officer) {
    if (!lobby.officers.empty() && !level_contains_officer(lobby, officer)) lobby.officers.front() = officer.name;
}

/// Where it stood; from the lift it goes home, or to the lobby when it has no home.
BunkerLevel* floor_to_stand_on(const OfficerRecord& officer) {
    BunkerLevel* floor = level_find(officer.current_floor);
    const bool may_stay =
        floor && floor->building_category() != FloorCategory::appartement && keep_place(*floor, officer);
    if (may_stay) return floor;
    floor = level_find(officer.has_home() ? officer.living_floor : lobby_floor);
    if (!floor) return nullptr;
    if (!officer.has_home() && officer.current_floor == no_floor) {
        take_lobby(*floor, officer);
    } else {
        keep_place(*floor, officer);
    }
    return floor;
}

/// Teachers stay with their floor, and wait out of sight when it is gone.
void place_teacher(BunkerOfficer& teacher) {
    teacher.living_floor = teacher.old_floor = teacher.current_floor;
    teacher.assigned_to_slot = 0;
    if (const BunkerLevel* floor = teacher.my_floor()) {
        teacher.stand_on(*floor);
    } else {
        teacher.stand_aside();
    }
}

void place(BunkerOfficer& officer) {
    if (officer.is_dismissed) {
        officer_destroy(officer);
    } else if (officer.is_teacher()) {
        place_teacher(officer);
    } else if (officer.is_newcomer()) {
        check_job(officer, *levels().front());
        officer.arrive();
    } else {
        check_home(officer);
        const BunkerLevel* floor = floor_to_stand_on(officer);
        if (!floor) {
            officer_destroy(officer);
            return;
        }
        officer.old_floor = officer.current_floor = floor->my_floor_number;
        check_job(officer, *floor);
        officer.stand_on(*floor);
    }
}

} // namespace

void officers_assign_to_levels() {
    // In the order of the officers file, which lists them by name as text, officer_10 before officer_2: where two
    // claim the lobby or both walk in anew, the later one wins. A copy, since placing destroys the dismissed.
    const auto officers = staff().all_officers;
    for (const auto& [name, officer] : officers) place(*officer);
    for (const Ref<BunkerLevel>& floor : levels()) {
        floor->officers_unassigned.clear();
        for (const BunkerOfficer* officer : level_officers(*floor)) level_list_if_unassigned(*floor, *officer);
        floor->refresh_buttons();
    }
}

} // namespace garrison
