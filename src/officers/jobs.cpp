/*
 * Starts and ends an officer's work by editing its record: `is_available` with `produce` or
 * `research` for work, `is_learning` with `learning_id` for courses. Work begins through
 * `take_job`, while both ways of ending a course go through `end_course`, which hands back the
 * course row from which the level or the new area is derived. The two finishing functions that
 * also change the officer's place or look need a `BunkerOfficer`; the others work on a plain
 * record.
 */
#include "officers/jobs.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/slots/research.h"
#include "floors/slots/training.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/statistics.h"
#include "foundation/tables/rows.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"

#include <utility>

namespace garrison {
namespace {

/// False, and nothing changes, when the officer is busy or has no slot.
bool take_job(OfficerRecord& officer, std::string& job, std::string_view name) {
    // Both checks come before any change, so a refused call leaves the running job's name intact.
    if (!officer.is_available || !officer.assigned_to_slot) return false;
    officer.is_available = false;
    job = name;
    return true;
}

/// Returns the course that it was learning, or null.
const EducationRow* end_course(OfficerRecord& officer) {
    officer.is_learning = false;
    // Taking the id out lets a course pay off once: a second finish finds no id, gets null and
    // counts nothing.
    const std::optional<int> id = std::exchange(officer.learning_id, std::nullopt);
    return id ? education_row(*id) : nullptr;
}

void count_course(std::string_view name) {
    stats_add(string_append("educate_", name));
    achievement_add(AchievementType::educate_officers);
}

} // namespace

void officer_produce(OfficerRecord& officer, std::string_view item) {
    if (!officer.is_available) _log("officer_produce: ", officer.name, " is already producing something!");
    // The refusal itself happens here. An officer without a slot is turned away without a log
    // line.
    take_job(officer, officer.produce, item);
}

void officer_research(OfficerRecord& officer, std::string_view research) {
    if (take_job(officer, officer.research, research)) return;
    // `take_job` changed nothing, so an officer that is still available can only have failed for
    // want of a slot.
    if (officer.is_available) {
        _log("officer_research: ", officer.name, " is not assigned to a slot!");
    } else {
        _log("officer_research: ", officer.name, " is already researching ", officer.research);
    }
}

void officer_educate(OfficerRecord& officer, int education_id) {
    officer.is_learning = true;
    officer.learning_id = education_id;
}

void officer_finish_production(OfficerRecord& officer) {
    officer.is_available = true;
    officer.produce.clear();
}

void officer_finish_research(BunkerOfficer& officer) {
    officer.is_available = true;
    officer.research.clear();
    // The record is already free by now, so research ends even for an officer that stands on no
    // floor.
    if (BunkerLevel* floor = officer.my_floor()) {
        level_remove_officer_from(*floor, officer, true);
        level_attach_officer_at(*floor, officer, level_find_first_free(*floor));
    }
}

void officer_finish_education(OfficerRecord& officer) {
    const EducationRow* course = end_course(officer);
    if (!course) return;
    const bool trade = officer.occupation() == OfficerOccupation::supply;
    if (trade) {
        ++officer.specifications[0];
    } else if (const auto unit = parse<UnitName>(course->education_name)) {
        // Grades start at 1 and the array at 0: a course for a grade 3 unit raises
        // `specifications[2]`. A name that is no unit raises nothing, but the course still counts.
        ++officer.specifications.at(grade_of(*unit) - 1);
    }
    count_course(trade ? course->education_type : course->education_name);
}

void officer_finish_spy(BunkerOfficer& officer) {
    const EducationRow* course = end_course(officer);
    const auto area = course ? parse<OfficerArea>(course->education_name) : std::nullopt;
    if (!area) return;
    // The area has to change before `officer_display_init`, which takes the look from it.
    officer.area = *area;
    officer.assigned_to_slot.reset();
    officer_display_init(officer);
    count_course(course->education_name);
}

bool officer_is_up_to_date(const OfficerRecord& officer, int education_id) {
    const EducationRow* course = education_row(education_id);
    if (!course) _log("officer_is_up_to_date: couldn't find balancing map for id ", education_id);
    if (!course || course->education_type == "agent") return false;
    if (const auto unit = parse<UnitName>(course->education_name)) {
        // With research at 3, an officer at level 2 may still train; at level 3 this turns true.
        return education_get_level(officer, grade_of(*unit)) >= research_level(*unit);
    }
    for (const SupplyResource resource : every<SupplyResource>) {
        if (trade_of(resource) == course->education_type)
            return education_get_level(officer, 1) >= research_level(resource);
    }
    // A course that matches neither a unit nor a supply trade counts as caught up.
    return true;
}

} // namespace garrison
