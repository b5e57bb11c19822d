#pragma once

#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "officers/bunker_officer.h"
#include "support/game_test.h"
#include "support/spies.h"

namespace garrison {

/// The bunker screen of a player at level 5, with short cuts for setting up floors and staff.
class FloorTest : public GameTest {
protected:
    void SetUp() override;

    /// Closes the game, lets time pass and starts it again.
    void reopen(double seconds_later = 0);

    /// A finished floor whose arrival timer stays off.
    static BunkerLevel& add_floor(BuildingIdentifier identifier);
    /// A new officer who stands on a floor and has a home, for which living floors are added as needed.
    static BunkerOfficer& add_officer(OfficerArea area, BunkerLevel& floor);
    /// The same, seated in a place of a work slot.
    static BunkerOfficer& add_worker(BunkerLevel& floor, int place);

    /// These scroll to what they tap.
    void tap_floor(const BunkerLevel& floor);
    void tap_officer(const BunkerOfficer& officer);
    void tap_button(const BunkerLevel& floor, const Actor& button);
    void tap_slot(const BunkerLevel& floor, int slot);
    /// Answers the open popup or hint with OK and waits until it has gone.
    void confirm();

    /// Taps an officer and waits until it stands in the lift.
    void call_to_lift(BunkerOfficer& officer);
    void carry(BunkerOfficer& officer, BunkerLevel& floor);

    static constexpr int home_floor = 2;
    ProgressSpy* progress = nullptr;
};

} // namespace garrison
