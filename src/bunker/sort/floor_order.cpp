/*
 * Reads the stack of floors for sorting and writes a new order back. The writer fills the new
 * stack and, alongside it, a table from old to new floor numbers, then applies that table to the
 * officers, so that both save files agree.
 */
#include "bunker/sort/floor_order.h"

#include "engine/log.h"
#include "officers/officer_record.h"

#include <algorithm>
#include <numeric>

namespace garrison {

std::optional<std::vector<FloorRecord>> read_floors_to_sort() {
    std::vector<FloorRecord> floors;
    for (std::optional<FloorRecord>& floor : read_stored_floors()) {
        if (!floor) {
            _log("build_sort_list: floor ", floors.size(),
                 " of the floors file cannot be read; the floors keep their order");
            return std::nullopt;
        }
        floors.push_back(std::move(*floor));
    }
    return floors;
}

int write_floor_order(const std::vector<FloorRecord>& before, std::span<const int> floor_numbers) {
    std::vector<FloorRecord> after = before;
    // Starts with each floor keeping its number, which remains true for the lobby and the storage,
    // as `floor_numbers` leaves them out.
    std::vector<int> new_numbers(before.size());
    std::iota(new_numbers.begin(), new_numbers.end(), 0);
    int moved = 0;
    // Given 3, 2, 4, floors 3 and 2 change places and 4 stays: the table becomes 0, 1, 3, 2, 4 and
    // `moved` is 2. Each movable floor must occur exactly once, or one record would be stored
    // twice and another lost.
    for (int new_number = first_movable_floor; const int old_number : floor_numbers) {
        after.at(new_number) = before.at(old_number);
        new_numbers.at(old_number) = new_number;
        if (old_number != new_number++) ++moved;
    }

    std::vector<OfficerRecord> officers = read_officer_records();
    for (OfficerRecord& officer : officers) officer_renumber_floors(officer, new_numbers);
    write_officer_records(officers);
    write_floor_records(after);
    return moved;
}

int automatic_rank(BuildingIdentifier identifier) {
    using enum BuildingIdentifier;
    constexpr std::array order{living_floor_1,  living_floor_2,   living_floor_3,   tank_floor,       fighter_floor,
                               ship_floor,      rocket_floor,     food_floor,       water_floor,      oxygen_floor,
                               energy_floor,    research_floor_1, research_floor_2, research_floor_3, research_floor_4,
                               espionage_floor, weapen_floor,     education_floor};
    // The first kind listed ranks 0. One that is not listed gets the length of the list, 18, and
    // so comes below all the others.
    return static_cast<int>(std::find(order.begin(), order.end(), identifier) - order.begin());
}

} // namespace garrison
