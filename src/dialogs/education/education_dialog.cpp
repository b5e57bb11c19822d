/*
 * Builds the training floor's dialog: a header with the upgrade button, then one row for each
 * pupil. The button's state is settled during the build, so it changes only with the next one.
 */
#include "dialogs/education/education_dialog.h"

#include "bunker/dialog_parts/floor_headers.h"
#include "dialogs/education/education_actions.h"
#include "dialogs/education/pupil_row.h"
#include "dialogs/education/teacher_hire.h"
#include "dialogs/frame/btn_upgrade.h"
#include "floors/bunker_level.h"
#include "foundation/ports/tutorial_port.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {

void InitBunkerLevelEducation::build_dialog() {
    auto& overlay = add_header<BunkerUiEducationOverlay>(numbered_floor_name());
    auto& button_upgrade = overlay.attach<BtnUpgrade>(overlay.left_place(), can_hire_teacher(floor()),
                                                      Callback{this, &InitBunkerLevelEducation::offer_teachers});
    if (globals().tutorial_teacher) tutorial_point_at(button_upgrade);

    // Must precede the first add_row, which would otherwise make a list over the whole content
    // area.
    add_list(overlay.rows_area());
    for (int place = 0; place < std::ssize(floor().officers); ++place) {
        const BunkerOfficer* pupil = level_get_officer_at(floor(), place);
        // Empty places and the active officer are skipped, but the place number is kept: with
        // place 1 empty, the rows carry 0 and 2.
        if (pupil && pupil != officer_active()) add_row<BtnLevelEducationOfficer>(floor(), place);
    }
}

void InitBunkerLevelEducation::offer_teachers() { create<BunkerEducationTeacherAddDialog>(floor()); }

} // namespace garrison
