/*
 * Moves rent from residents to their floor and from there to the caller. A resident whose time has
 * come pays once into rent_collected, and rent_paid then blocks another payment until
 * level_rent_harvest() empties the floor and starts a new period.
 */
#include "floors/rent.h"

#include "floors/bunker_level.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"

#include <utility>

namespace garrison {
namespace {

int rent_of(const BunkerLevel& floor) {
    constexpr std::array by_digit{100, 120, 150};
    // Digits 1, 2 and 3 give 100, 120 and 150; at() throws for any other digit.
    return by_digit.at(floor_digit(floor.building_identifier) - 1);
}

} // namespace

void officer_start_rent_period(OfficerRecord& officer) {
    officer.rent_paid = false;
    officer.rent_next = now().plus_minutes(rent_time);
}

void level_rent_from_officer(BunkerLevel& floor, OfficerRecord& officer) {
    if (officer.rent_paid || floor.building_category() != FloorCategory::appartement) return;
    floor.rent_collected += rent_of(floor);
    officer.rent_paid = true;
    officer.rent_next = now().plus_minutes(rent_time);
}

void level_process_rent(BunkerLevel& floor) {
    if (globals().tutorial || floor.building_category() != FloorCategory::appartement) return;
    for (BunkerOfficer* resident : level_officers(floor)) {
        if (now() >= resident->rent_next) level_rent_from_officer(floor, *resident);
    }
}

int level_rent_harvest(BunkerLevel& floor) {
    for (BunkerOfficer* resident : level_officers(floor)) {
        // A resident who has not paid yet keeps the running period.
        if (resident->rent_paid) officer_start_rent_period(*resident);
    }
    save();
    return std::exchange(floor.rent_collected, 0);
}

} // namespace garrison
