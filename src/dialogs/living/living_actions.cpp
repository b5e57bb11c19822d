/*
 * Carries out what a resident's row offers: dismissing the officer, showing it or calling it to
 * the lift. Each action ends by showing a floor.
 */
#include "dialogs/living/living_actions.h"

#include "foundation/ports/bunker_port.h"
#include "officers/bunker_officer.h"
#include "officers/staff.h"

namespace garrison {

bool can_dismiss_resident(const BunkerOfficer& officer) {
    return officer.has_home() && officer.current_floor == officer.living_floor && !officer.is_busy();
}

bool dismiss_resident(BunkerOfficer& officer) {
    if (!can_dismiss_resident(officer)) return false;
    // The floor number is copied first, because the officer can no longer be read after
    // `officer_destroy`.
    const int floor_number = officer.current_floor;
    officer_destroy(officer);
    show_level(floor_number);
    return true;
}

void show_officer(const BunkerOfficer& officer) {
    show_level(officer.current_floor == no_floor ? officer.living_floor : officer.current_floor);
}

void send_to_lift(BunkerOfficer& officer) {
    officer_select(officer);
    show_officer(officer);
}

} // namespace garrison
