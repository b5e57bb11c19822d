/*
 * Finds the table row for an officer's next course, puts that course into a work slot and books
 * the result when it is collected. Supply officers keep a single trade level and other officers
 * one level per course; the level lookups deal with that difference for their callers. A pupil's
 * course starts in level_educate, which lets level_fill_course claim the slot and then adds the
 * teacher and the course's details. level_education_harvest later finishes the officer's education
 * and empties the slot. Slot, pupil and teacher are linked by officer names, not by pointers.
 */
#include "floors/slots/training.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/slots/slots.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/statistics.h"
#include "foundation/tables/tables.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "officers/jobs.h"
#include "officers/places.h"
#include "officers/staff.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr int pupils_per_teacher = 2;
constexpr int max_trade_level = 4;

bool learns_trade(const OfficerRecord& officer) { return officer.occupation() == OfficerOccupation::supply; }

int top_level(const OfficerRecord& officer) { return learns_trade(officer) ? max_trade_level : max_course_level; }

} // namespace

const EducationRow* education_row(int education_id) {
    return tables().education.find(&EducationRow::education_id, education_id);
}

const EducationRow* education_row(std::string_view name, int level) {
    return tables().education.find(&EducationRow::education_name, name, &EducationRow::education_level, level);
}

// The names stand in the order of the SupplyResource values, so a change to that order must be
// made here too.
std::string_view trade_of(SupplyResource resource) {
    return EnumMap<SupplyResource, std::string_view>{"cook", "plumber", "electrician", "mechanic"}[resource];
}

std::string education_get_category(const OfficerRecord& officer) {
    // A supply area is spelled like its resource, so a successful parse is what selects the trade.
    if (const auto resource = parse<SupplyResource>(spelling(officer.area))) return std::string(trade_of(*resource));
    return officer.occupation() == OfficerOccupation::production ? text_of(officer.area) : std::string();
}

int education_get_level(const OfficerRecord& officer, int course) {
    // A trade sits in entry 0 whatever course is passed, while unit courses 1 to 3 use entries 0
    // to 2. A course outside the stored entries makes at() throw.
    return officer.specifications.at(learns_trade(officer) ? 0 : course - 1);
}

// Stops at the top: a unit course at level 9 or 10 gives 10, and a trade at level 3 or 4 gives 4.
// Ask education_has_reached_max_level to tell the last step from a finished course.
int education_get_level_next(const OfficerRecord& officer, int course) {
    return std::min(education_get_level(officer, course) + 1, top_level(officer));
}

bool education_has_reached_max_level(const OfficerRecord& officer, int course) {
    return education_get_level(officer, course) >= top_level(officer);
}

const EducationRow* education_get_map(const OfficerRecord& officer, int course) {
    const std::string category = education_get_category(officer);
    const int level = education_get_level_next(officer, course);
    // Unit rows are found by a name built from category and course number: course 2 at level 3
    // looks for the category followed by "_2" at level 4. Trade rows are found by type, so the
    // course number plays no part there.
    if (!learns_trade(officer)) return education_row(string_append(category, "_", course), level);
    return tables().education.find(&EducationRow::education_type, category, &EducationRow::education_level, level);
}

int education_coins_finish(std::string_view name, int level) {
    const EducationRow* row = education_row(name, level);
    if (!row) _log("education_coins_finish: coudln't find balancing map for education (", name, ") at level = ", level);
    return row ? row->coins_finish : 0;
}

std::optional<int> education_xp(std::string_view name, int level) {
    const bool unit_course =
        std::ranges::any_of(every<UnitType>, [name](UnitType type) { return name.starts_with(spelling(type)); });
    const EducationRow* row =
        unit_course ? education_row(name, level) : tables().education.find(&EducationRow::education_name, name);
    if (!row) _log("education_xp: couldn't find balancing map for education ", name, " at level ", level);
    return std::nullopt;
}

BunkerOfficer* level_fill_course(BunkerLevel& floor, int slot, int education_id) {
    const EducationRow* row = education_row(education_id);
    BunkerOfficer* officer = level_get_officer_at(floor, slot - 1);
    WorkSlot& course = floor.slot(slot);
    // A slot that is not idle is refused because start would wipe a running or uncollected job.
    // The active officer cannot take a course either.
    if (!row || !officer || officer == officer_active() || course.state != SlotState::idle) {
        _log("level_fill_course: cannot start course ", education_id, " in slot ", slot);
        return nullptr;
    }
    course.start(row->education_name, row->education_time);
    // Has to follow start, which resets the whole slot, the officer included.
    course.officer = officer->name;
    return officer;
}

bool level_educate(BunkerLevel& floor, int pupil, int education_id) {
    // Pupils 1 and 2 belong to teacher 0, pupils 3 and 4 to teacher 1.
    const std::string& teacher = floor.teachers.at((pupil - 1) / pupils_per_teacher);
    // Without a teacher level_fill_course is not even called, so the slot stays untouched.
    BunkerOfficer* officer = teacher.empty() ? nullptr : level_fill_course(floor, pupil, education_id);
    if (!officer) return false;
    // The row exists here, since level_fill_course returns an officer only after finding it.
    const EducationRow& row = *education_row(education_id);
    WorkSlot& course = floor.slot(pupil);
    course.teacher = teacher;
    course.category = row.education_type;
    course.education_level = row.education_level;
    officer_educate(*officer, education_id);
    // Comes last because it saves: the slot and the officer must be complete by then.
    level_slot_started(floor);
    return true;
}

void level_education_harvest(BunkerLevel& floor, int pupil) {
    WorkSlot& course = floor.slot(pupil);
    const bool weapons = floor.building_identifier == BuildingIdentifier::weapen_floor;
    stats_add(weapons ? "educate_production" : "educate_supply");
    quest_add_amount(QuestCommand::educate,
                     weapons ? string_append(course.name, "_", course.education_level) : course.name);
    // Needs the name kept in the slot, so it must run before clear. If no officer of that name is
    // found, the slot is emptied all the same.
    if (BunkerOfficer* officer = officer_find(course.officer)) officer_finish_education(*officer);
    course.clear();
}

BunkerOfficer& level_add_teacher(BunkerLevel& floor, int position, OfficerArea area) {
    BunkerOfficer& teacher = officer_create_custom(area);
    teacher.current_floor = teacher.old_floor = teacher.living_floor = floor.my_floor_number;
    teacher.assigned_to_slot = 0;
    teacher.stand_on(floor);
    // level_educate tests this name and copies it into the course, so it is set before the save.
    floor.teachers.at(position) = teacher.name;
    save();
    return teacher;
}

int level_pupil_capacity(const BunkerLevel& floor) { return pupils_per_teacher * (floor.teachers[1].empty() ? 1 : 2); }

} // namespace garrison
