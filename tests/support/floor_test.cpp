/*
 * Sets up floors and officers directly through the game's functions, then works the bunker screen
 * by taps as a player would. SetUp stores the player's level and starts the game through reopen,
 * which also installs the progress spy. The tap helpers scroll first and build on one another up
 * to carry, which takes an officer to a floor by lift.
 */
#include "support/floor_test.h"

#include "floors/buttons/btn_bunker_harvest.h"
#include "floors/slots/slots.h"
#include "foundation/modals/popup.h"
#include "foundation/tables/tables.h"
#include "officers/lift.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

// Returns null when each living floor is full or there is none; add_officer then builds one.
BunkerLevel* home_with_room() {
    return first<BunkerLevel>([](const BunkerLevel& floor) {
        return floor.building_category() == FloorCategory::appartement && !level_is_full(floor);
    });
}

} // namespace

void FloorTest::SetUp() {
    preset(Section::user, "level", 5);
    preset(Section::user, "xp", 400);
    reopen();
}

// Each start makes a new game with its own ports, so the spy is installed again and its counts
// begin at zero. A pointer or reference kept from before the call is no longer valid.
void FloorTest::reopen(double seconds_later) {
    quit();
    skip(seconds_later);
    start_in_bunker();
    progress = &spy_on_progress();
    run_frames(3);
}

BunkerLevel& FloorTest::add_floor(BuildingIdentifier identifier) {
    return create_level({tables().floors.find(&FloorRow::building_identifier, identifier)->building_id, identifier, 1});
}

BunkerOfficer& FloorTest::add_officer(OfficerArea area, BunkerLevel& floor) {
    BunkerOfficer& officer = officer_create_custom(area);
    BunkerLevel& home = home_with_room() ? *home_with_room() : add_floor(BuildingIdentifier::living_floor_3);
    // The officer is attached to the living floor first and only then moved to the target floor,
    // which is how it comes to have a home. Both floors need a free place at that moment.
    level_attach_officer_at(home, officer, level_find_first_free(home));
    level_remove_officer_from(home, officer, false);
    level_attach_officer_at(floor, officer, level_find_first_free(floor));
    officer.stand_on(floor);
    return officer;
}

BunkerOfficer& FloorTest::add_worker(BunkerLevel& floor, int place) {
    // The area follows from the kind of floor; value() throws for a floor that has none.
    BunkerOfficer& officer = add_officer(area_working_on(floor.building_identifier).value(), floor);
    EXPECT_TRUE(level_seat_officer(floor, officer, place));
    return officer;
}

// The order matters in these helpers: the frame lets the scrolling take effect, and only then is
// the position read.
void FloorTest::tap_floor(const BunkerLevel& floor) {
    show_level(floor.my_floor_number);
    run_frames();
    tap(floor.position() + Vec2{100, 40}); // Above the officers and beside the buttons.
}

void FloorTest::tap_officer(const BunkerOfficer& officer) {
    show_level(officer.current_floor);
    run_frames();
    tap(officer.box().centre());
}

void FloorTest::tap_button(const BunkerLevel& floor, const Actor& button) {
    show_level(floor.my_floor_number);
    run_frames();
    tap(button.position());
}

void FloorTest::tap_slot(const BunkerLevel& floor, int slot) { tap_button(floor, *level_get_button(floor, slot)); }

// Waits until the panel has come to rest before tapping OK. The Ref turns empty when the panel is
// destroyed, which ends the second wait.
void FloorTest::confirm() {
    const Ref<MessagePanel> panel = the<MessagePanel>();
    run_until([&] { return panel->at_rest(); });
    tap(*first<BtnPopConfirmation>([](const BtnPopConfirmation& button) { return button.cmd == Answer::ok; }));
    run_until([&] { return !panel; });
}

void FloorTest::call_to_lift(BunkerOfficer& officer) {
    tap_officer(officer);
    run_until([&] { return lift_rider() == &officer; });
}

void FloorTest::carry(BunkerOfficer& officer, BunkerLevel& floor) {
    call_to_lift(officer);
    tap_floor(floor);
    run_until([&] { return officer.my_floor() == &floor; });
}

} // namespace garrison
