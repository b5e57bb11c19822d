/*
 * Holds the rules for starting a course and hiring a second teacher, apart from the dialogs that
 * call them. Both actions test their conditions again before they reach the purchase, so a press
 * on an outdated dialog is not charged for. The result tells the caller whether the thing was
 * obtained.
 */
#include "dialogs/education/education_actions.h"

#include "dialogs/frame/payment.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/slots/training.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/tables/rows.h"
#include "foundation/text/lang.h"
#include "officers/bunker_officer.h"
#include "officers/jobs.h"
#include "officers/places.h"

namespace garrison {
namespace {

// An index from 0 into the floor's teachers.
constexpr int second_teacher = 1;

} // namespace

const EducationRow* course_on_offer(const OfficerRecord& officer, int course) {
    if (education_has_reached_max_level(officer, course)) return nullptr;
    const EducationRow* row = education_get_map(officer, course);
    // The required level itself is enough: a row available at level 10 is on offer at 10, not at
    // 9.
    return row && row->education_level_available <= player_level() ? row : nullptr;
}

bool start_course(BunkerLevel& floor, int place, int course, double offer_y) {
    const BunkerOfficer* pupil = level_get_officer_at(floor, place);
    // A pupil who is already learning gets no row, so no purchase is attempted.
    const EducationRow* row = pupil && !pupil->is_learning ? course_on_offer(*pupil, course) : nullptr;
    if (!row) return false;
    const bool started = purchase(
        row->price,
        [&] {
            // The slot is the place plus one: the pupil in place 0 learns in slot 1. A pupil who
            // is up to date gets the hint instead, and the callback reports failure.
            if (!officer_is_up_to_date(*pupil, row->education_id))
                return level_educate(floor, place + 1, row->education_id);
            show_hint(popup_y_at(offer_y), lang("hint_officer_educated", lang(row->education_name)));
            return false;
        },
        offer_y);
    if (started) refresh_dialog(BunkerView::education);
    return started;
}

bool can_hire_teacher(const BunkerLevel& floor) {
    return floor.kind().view == BunkerView::education && floor.teachers[second_teacher].empty();
}

bool hire_teacher(BunkerLevel& floor, OfficerArea candidate) {
    return can_hire_teacher(floor) && purchase(
                                          teacher_price,
                                          [&] {
                                              level_add_teacher(floor, second_teacher, candidate);
                                              return true;
                                          },
                                          modal_y());
}

} // namespace garrison
