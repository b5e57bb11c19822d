/*
 * Builds a pupil's row with its toggle and, for a production officer, an extension for each course
 * that has a table row.
 */
#include "dialogs/education/pupil_row.h"

#include "dialogs/education/course_offer.h"
#include "floors/slots/training.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"

namespace garrison {

namespace {

/// A pupil's toggle.
class BtnLevelEducationPerform final : public BtnExtend {
public:
    using BtnExtend::BtnExtend;
};

} // namespace

BtnLevelEducationOfficer::BtnLevelEducationOfficer(BunkerLevel& floor, int pupil_index)
    : OfficerRow(level_get_officer_at(floor, pupil_index), FloorCategory::education) {
    btn_extend = attach<BtnLevelEducationPerform>(toggle_place(), *this);
    if (my_officer->occupation() != OfficerOccupation::production) return;
    // Courses count from 1. A locked course still gets its extension, which shows the veil instead
    // of a button.
    for (int course = 1; course <= grade_count; ++course) {
        if (const EducationRow* row = education_get_map(*my_officer, course)) {
            add_extension<BtnLevelEducationEducate>(floor, pupil_index, course, *row);
        }
    }
}

} // namespace garrison
