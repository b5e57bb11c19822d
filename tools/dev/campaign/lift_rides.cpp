/*
 * Moves officers by lift: both rides board the officer through one helper, then tap the goal or
 * dismiss the officer, and wait until the game shows the outcome.
 */
#include "dev/campaign/lift_rides.h"

#include "dev/campaign/session.h"
#include "floors/bunker_level.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "officers/lift.h"
#include "officers/staff.h"

#include <stdexcept>

namespace garrison {
namespace {

void board(Session& session, BunkerOfficer& officer) {
    // Waits for both, as a selected officer may not be riding yet.
    session.await("a free lift", [] { return !officer_selected() && !lift_rider(); });
    officer_select(officer);
    session.await("an officer to board", [&] { return lift_rider() == &officer; });
    session.dismiss_panels();
    session.spend_taps(0); // The ride is long enough for them.
}

} // namespace

void ride_to(Session& session, BunkerOfficer& officer, BunkerLevel& goal) {
    board(session, officer);
    // Asked with the officer already aboard, since the call names only the goal. A refusal throws
    // here instead of leaving the wait below without an end to its ride.
    if (!level_can_goto(goal)) {
        throw std::logic_error(string_append("the lift refuses ", officer.area, " at ", goal.building_identifier));
    }
    goal.tap();
    session.await("an officer to get off", [&] { return officer.my_floor() != nullptr; });
    session.dismiss_panels();
}

void ride_out(Session& session, BunkerOfficer& officer) {
    board(session, officer);
    officer_dismiss(officer);
    session.await("an officer to leave", [] { return !lift_rider(); });
}

} // namespace garrison
