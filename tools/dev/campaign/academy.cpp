/*
 * Decides which officers learn what, brings them to the training floors and pays for their
 * courses. Everything hangs on one decision, the grade of an officer's next lesson, where 0 means
 * none. A run first starts courses for pupils already in place, then alternates between fetching
 * one more and starting courses, until the session's time is up or there is no free place or
 * suitable pupil.
 */
#include "dev/campaign/academy.h"

#include "dev/campaign/journal.h"
#include "dev/campaign/lift_rides.h"
#include "dev/campaign/rewards.h"
#include "dev/campaign/session.h"
#include "dev/campaign/strategy.h"
#include "dialogs/education/education_actions.h"
#include "engine/world.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/slots/training.h"
#include "foundation/tables/rows.h"
#include "officers/bunker_officer.h"
#include "officers/jobs.h"
#include "officers/places.h"

namespace garrison {
namespace {

constexpr int taps_for_course = 4;

bool has_free_place(const BunkerLevel& floor) {
    return floor.kind().work == Work::training && floor.build_finished &&
           level_get_officer_count(floor) < level_pupil_capacity(floor);
}

/// Whether it is the one of its kind who is nearest to a course that a quest asks for.
bool is_champion(const BunkerOfficer& officer, UnitName unit) {
    // An officer already at the level asked for is no candidate, so the title passes to the next
    // best, if there is one.
    const int asked = quest_asks_level(QuestCommand::educate, unit);
    const auto level = [&](const BunkerOfficer& other) { return education_get_level(other, grade_of(unit)); };
    if (level(officer) >= asked) return false;
    // Compares levels first and names on a tie, so that of two officers at level 2 only the one
    // with the greater name is chosen and the other is not trained for the same quest.
    return !first<BunkerOfficer>([&](const BunkerOfficer& other) {
        return other.area == officer.area && other.has_home() &&
               std::tuple(level(other), other.name) > std::tuple(level(officer), officer.name);
    });
}

} // namespace

bool is_at_academy(const BunkerOfficer& officer) {
    const BunkerLevel* floor = officer.my_floor();
    return floor && floor->kind().work == Work::training && !officer.is_teacher();
}

void Academy::run() {
    start_courses();
    while (session.seconds_left() > 0 && fetch_pupil()) start_courses();
}

bool Academy::keeps(const BunkerOfficer& officer) const {
    return is_at_academy(officer) && (officer.is_learning || lesson_for(officer) != 0);
}

// Looks from the highest grade down and returns the first with a course that the officer lacks and
// has a use for: either a crew member's type is now made in that grade, or a quest asks for it and
// this is the champion.
int Academy::lesson_for(const BunkerOfficer& officer) const {
    const std::optional<UnitType> type = parse<UnitType>(spelling(officer.area));
    if (!type || !officer.has_home() || !strategy.options.uses(Aid::training)) return 0;
    // Pupils count as crew, or they would lose their claim to lessons on leaving their slot for
    // the academy.
    const bool in_crew = officer.assigned_to_slot || is_at_academy(officer);
    for (int grade = grade_count; grade >= 1; --grade) {
        const EducationRow* course = course_on_offer(officer, grade);
        if (!course || officer_is_up_to_date(officer, course->education_id)) continue;
        const UnitName unit = unit_of(*type, grade);
        if ((in_crew && strategy.is_current(unit)) || is_champion(officer, unit)) return grade;
    }
    return 0;
}

void Academy::start_courses() {
    for (const BunkerOfficer& pupil : all<BunkerOfficer>()) {
        const int grade = is_at_academy(pupil) && !pupil.is_learning ? lesson_for(pupil) : 0;
        if (grade == 0) continue;
        // A grade other than 0 means that lesson_for has found this course, so the pointer is not
        // null.
        const Price price = course_on_offer(pupil, grade)->price;
        BunkerLevel& floor = *pupil.my_floor();
        // The expense and the taps are booked only once the course has really started.
        if (!can_afford(price) || !start_course(floor, *level_find_index(floor, pupil), grade)) continue;
        journal.note_expense(Expense::courses, price);
        session.spend_taps(taps_for_course);
    }
}

// Brings one pupil at most and returns whether it did, which is what keeps run() going. Busy
// officers and those already there are passed over, and so are those whose course cannot be paid
// for now.
bool Academy::fetch_pupil() {
    BunkerLevel* academy = first<BunkerLevel>(has_free_place);
    if (!academy) return false;
    BunkerOfficer* pupil = first<BunkerOfficer>([this](const BunkerOfficer& officer) {
        const int grade = officer.is_busy() || is_at_academy(officer) ? 0 : lesson_for(officer);
        return grade != 0 && can_afford(course_on_offer(officer, grade)->price);
    });
    if (pupil) ride_to(session, *pupil, *academy);
    return pupil != nullptr;
}

} // namespace garrison
