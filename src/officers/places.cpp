/*
 * Keeps each floor's list of officer names in step with the floor numbers and work place held in
 * the officers' records. An officer is attached to a floor first, without a work slot, and may
 * then be seated in one; removal undoes both. The queries turn names into officers through
 * `officer_find` and pass over names that it doesn't know. An entry's index is its place number
 * and must match `assigned_to_slot`, so floors with work slots blank an entry instead of erasing
 * it. `level_check_places` settles disagreements in favour of the officers' records.
 */
#include "officers/places.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "floors/rent.h"
#include "floors/slots/items.h"
#include "floors/slots/training.h"
#include "foundation/globals.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/progress_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/io.h"
#include "foundation/text/lang.h"
#include "officers/bunker_officer.h"
#include "officers/staff.h"

#include <algorithm>

namespace garrison {
namespace {

bool is_home(const BunkerLevel& floor) { return floor.building_category() == FloorCategory::appartement; }

// Blanks the name instead of erasing it, so that the officers behind it keep their place numbers.
void free_place(BunkerLevel& floor, const OfficerRecord& officer) {
    std::ranges::replace(floor.officers, officer.name, std::string());
    std::erase(floor.officers_unassigned, officer.name);
    floor.refresh_buttons();
}

// `living_floor` must still name the old home here, as it decides between a move and a first home.
// Only a first home, or one whose old floor can't be found, counts towards the population
// achievement.
void move_in(BunkerLevel& home, OfficerRecord& officer) {
    if (officer.living_floor == home.my_floor_number) return;
    if (BunkerLevel* old_home = level_find(officer.living_floor)) {
        free_place(*old_home, officer);
        // Closing the gap is harmless in a home, where no place number is tied to a work slot.
        level_defrag_officer_list(*old_home);
        // Its paid rent stays behind, and only collecting it would start the next period.
        if (officer.rent_paid) officer_start_rent_period(officer);
    } else {
        officer_start_rent_period(officer);
        achievement_add(AchievementType::population);
    }
    officer.living_floor = home.my_floor_number;
}

void warn_if_crowded(BunkerLevel& floor) {
    if (floor.kind().work == Work::none || level_get_officer_count(floor) <= level_get_max_officer_capacity(floor))
        return;
    if (floor.kind().work == Work::training) {
        show_hint(level_panel_y(floor), lang("hint_officer_cannot_be_a_pupil"),
                  {&floor, &BunkerLevel::open_teacher_hint});
    } else {
        show_hint(level_panel_y(floor), lang("hint_officer_cannot_work"));
    }
}

// Slots count from 1. A kind of floor that has neither a unit type nor a resource has no unlocked
// slots.
bool slot_is_unlocked(BuildingIdentifier identifier, int slot) {
    if (const auto type = unit_type_of(identifier)) return item_is_unlocked(spelling(unit_of(*type, slot)));
    const auto resource = resource_of(identifier);
    return resource && item_is_unlocked_supply(*resource, slot);
}

// Production and supply floors count unlocked slots only: with two of three unlocked, the capacity
// is 2 * 2 = 4. Other kinds have a fixed number of places.
int officer_capacity(BuildingIdentifier identifier) {
    const FloorKind& kind = floor_kind(identifier);
    if (kind.work != Work::production && kind.work != Work::supply) return kind.places;
    int capacity = 0;
    for (int slot = 1; slot <= kind.slots; ++slot) {
        if (slot_is_unlocked(identifier, slot)) capacity += places_per_slot;
    }
    return capacity;
}

} // namespace

// Turns a slot, counted from 1, into places, counted from 0. Slot 3 gives places 4 and 5, but only
// place 2 on an education floor. The range is not checked here.
std::vector<int> slot_places(const BunkerLevel& floor, int slot) {
    if (floor.building_category() == FloorCategory::education) return {slot - 1};
    const int first_place = places_per_slot * (slot - 1);
    return {first_place, first_place + 1};
}

// A place outside the list gives null, just like a free one.
BunkerOfficer* level_get_officer_at(const BunkerLevel& floor, int place) {
    return place >= 0 && place < std::ssize(floor.officers) ? officer_find(floor.officers[place]) : nullptr;
}

BunkerOfficer* level_get_worker_at(const BunkerLevel& floor, int place) {
    BunkerOfficer* officer = level_get_officer_at(floor, place);
    // Standing in a place is not enough: a newly attached officer has no `assigned_to_slot`, and
    // an empty optional equals no place.
    return officer && officer != officer_active() && officer->assigned_to_slot == place ? officer : nullptr;
}

// Free places are skipped, so an index into the result is not a place number: with place 1 free,
// the officer in place 2 comes second.
std::vector<BunkerOfficer*> level_officers(const BunkerLevel& floor) {
    std::vector<BunkerOfficer*> officers;
    for (const std::string& name : floor.officers) {
        if (BunkerOfficer* officer = officer_find(name)) officers.push_back(officer);
    }
    return officers;
}

std::vector<BunkerOfficer*> level_officers_at_slot(const BunkerLevel& floor, int slot) {
    std::vector<BunkerOfficer*> officers;
    for (const int place : slot_places(floor, slot)) {
        if (BunkerOfficer* officer = level_get_officer_at(floor, place)) officers.push_back(officer);
    }
    return officers;
}

std::optional<int> level_find_index(const BunkerLevel& floor, const OfficerRecord& officer) {
    const auto found = std::ranges::find(floor.officers, officer.name);
    if (found == floor.officers.end()) return std::nullopt;
    return static_cast<int>(found - floor.officers.begin());
}

// The list must hold at least `max_officer_capacity()` entries, since the indexing is unchecked.
std::optional<int> level_find_first_free(const BunkerLevel& floor) {
    for (int place = 0; place < floor.max_officer_capacity(); ++place) {
        if (floor.officers[place].empty()) return place;
    }
    return std::nullopt;
}

bool level_contains_officer(const BunkerLevel& floor, const OfficerRecord& officer) {
    return level_find_index(floor, officer).has_value();
}

bool level_contains_officer_slotless(const BunkerLevel& floor) {
    return std::ranges::any_of(level_officers(floor),
                               [](const BunkerOfficer* officer) { return !officer->assigned_to_slot; });
}

// One unassigned officer on the floor settles the answer, whatever the names are. Blank names, as
// `officer_find_jobless_in_level` may return, don't count.
bool level_contains_officer_jobless(const BunkerLevel& floor, const std::vector<std::string>& names) {
    return !floor.officers_unassigned.empty() || std::ranges::any_of(names, [](const std::string& name) {
        const BunkerOfficer* officer = officer_find(name);
        return officer && (officer->is_available || officer->assigned_to_slot);
    });
}

// A slot out of range, or any education floor, gives an empty list. Slot 3 reads place 2 on a
// research floor and places 4 and 5 elsewhere. Free places come back as empty strings.
std::vector<std::string> officer_find_jobless_in_level(const BunkerLevel& floor, int slot) {
    const Work work = floor.kind().work;
    if (slot < 1 || slot > floor.kind().slots || floor.building_category() == FloorCategory::education) return {};
    std::vector<std::string> names;
    for (const int place : work == Work::research ? std::vector{slot - 1} : slot_places(floor, slot))
        names.push_back(floor.officers.at(place));
    return names;
}

bool level_is_empty(const BunkerLevel& floor) { return std::ranges::all_of(floor.officers, &std::string::empty); }

bool level_has_students(const BunkerLevel& floor) {
    return std::ranges::any_of(level_officers(floor), [&floor](const BunkerOfficer* officer) {
        // The floor number is compared because a listed officer may be away.
        return !officer->is_teacher() && officer != officer_active() && officer->current_floor == floor.my_floor_number;
    });
}

// An officer who is already listed can always return, even when no place is free.
bool level_is_full(const BunkerLevel& floor, const OfficerRecord* officer) {
    return !level_find_first_free(floor) && !(officer && level_contains_officer(floor, *officer));
}

bool level_is_full_appartement(const BunkerLevel& floor) { return !floor.build_finished || level_is_full(floor); }

// True as soon as one place is free, even if others are taken. A missing lobby counts as having no
// room.
bool level_is_lobby_empty() {
    const BunkerLevel* lobby = level_find(lobby_floor);
    if (!lobby) _log("level_is_lobby: couldn't find lobby at its index");
    return lobby && !level_is_full(*lobby);
}

// Without any living floor the bunker is full, but with no floors at all it is not.
bool bunker_is_full() {
    if (levels().empty() || (officer_active() && officer_active()->has_home())) return false;
    return std::ranges::none_of(
        levels(), [](const Ref<BunkerLevel>& floor) { return is_home(*floor) && !level_is_full_appartement(*floor); });
}

EnumMap<BuildingIdentifier, int> level_calc_officer_capacities() {
    EnumMap<BuildingIdentifier, int> officer_capacities;
    for (const BuildingIdentifier kind : every<BuildingIdentifier>) officer_capacities[kind] = officer_capacity(kind);
    return officer_capacities;
}

// Pupil capacity depends on the floor itself, so it can't come from the table, which knows only
// kinds of floor.
int level_get_max_officer_capacity(const BunkerLevel& floor) {
    return floor.kind().work == Work::training ? level_pupil_capacity(floor)
                                               : level_calc_officer_capacities()[floor.building_identifier];
}

// On a training floor everyone in a place counts; elsewhere only those with a work slot do.
int level_get_officer_count(const BunkerLevel& floor) {
    return static_cast<int>(std::ranges::count_if(level_officers(floor), [&floor](const BunkerOfficer* officer) {
        return floor.kind().work == Work::training || officer->assigned_to_slot;
    }));
}

// The lobby takes only the homeless. The `weapen_floor` goes by occupation, so it accepts every
// production area, while other work floors accept only the areas that belong to them.
bool officer_matches_to_level(const OfficerRecord& officer, const BunkerLevel& floor) {
    if (is_home(floor)) return true;
    switch (floor.building_identifier) {
    case BuildingIdentifier::lobby: return !officer.has_home();
    case BuildingIdentifier::weapen_floor: return officer.occupation() == OfficerOccupation::production;
    default: return work_floor_of(officer.area) == floor.building_identifier;
    }
}

// Without a `place`, an officer who isn't listed yet gets no entry, and the log shows index -1. A
// `place` beyond the list throws.
void level_attach_officer_at(BunkerLevel& floor, BunkerOfficer& officer, std::optional<int> place) {
    if (place && !level_contains_officer(floor, officer)) floor.officers.at(*place) = officer.name;
    // Must come before `level_list_if_unassigned`, which passes over anyone who still has a work
    // slot.
    officer.assigned_to_slot.reset();
    officer.current_floor = floor.my_floor_number;
    warn_if_crowded(floor);
    if (is_home(floor)) move_in(floor, officer);
    level_list_if_unassigned(floor, officer);
    if (area_working_on(floor.building_identifier))
        quest_add_amount(QuestCommand::assign, spelling(floor.building_identifier));
    floor.refresh_buttons();
    if (globals().tutorial && floor.building_identifier == BuildingIdentifier::tank_floor) tutorial_trigger();
    // Saved after all the changes, so that the floor and the officer are stored in agreement.
    save();
    _log("level_attach_officer_at: attached '", officer.name, "' to level '", spelling(floor.building_identifier), "(",
         floor.my_floor_number, ")' at index ", level_find_index(floor, officer).value_or(-1));
}

void level_list_if_unassigned(BunkerLevel& floor, const OfficerRecord& officer) {
    if (officer.assigned_to_slot || work_floor_of(officer.area) != floor.building_identifier) return;
    if (std::ranges::count(floor.officers_unassigned, officer.name) == 0)
        floor.officers_unassigned.push_back(officer.name);
}

// Call it only while the officer stands on a floor. A second call would copy `no_floor` into
// `old_floor`, and a homeless officer would then pass for a newcomer. `living_floor` stays as it
// is, even when `forced`.
void level_remove_officer_from(BunkerLevel& floor, BunkerOfficer& officer, bool forced) {
    if (forced || !is_home(floor)) free_place(floor, officer);
    officer.old_floor = officer.current_floor;
    officer.current_floor = no_floor;
    officer.assigned_to_slot.reset();
}

bool level_seat_officer(BunkerLevel& floor, BunkerOfficer& officer, int place) {
    const std::optional<int> old_place = level_find_index(floor, officer);
    const BunkerOfficer* holder = level_get_officer_at(floor, place);
    // A holder without a work slot doesn't block the place, since it can be moved aside.
    if (!old_place || &officer == officer_active() || (holder && holder->assigned_to_slot)) return false;
    // Swapping loses nobody: seating the officer from place 5 in place 2 sends an idle holder of 2
    // to 5, or leaves 5 free.
    std::swap(floor.officers.at(*old_place), floor.officers.at(place));
    std::erase(floor.officers_unassigned, officer.name);
    officer.assigned_to_slot = place;
    save();
    return true;
}

// Turns "", a, "", b into a, b, "", "" and restores the length. Place numbers change, so it must
// not run on a floor where officers serve work slots.
void level_defrag_officer_list(BunkerLevel& floor) {
    const std::size_t places = floor.officers.size();
    std::erase(floor.officers, std::string());
    floor.officers.resize(places);
}

// Compares each place with those before it: a, b, a becomes a, b, "". Only floors without work are
// then closed up, as elsewhere the gaps keep place numbers valid.
void level_remove_officer_duplicates(BunkerLevel& floor) {
    for (auto place = floor.officers.begin(); place != floor.officers.end(); ++place) {
        if (std::find(floor.officers.begin(), place, *place) != place) place->clear();
    }
    if (floor.kind().work == Work::none) level_defrag_officer_list(floor);
}

// The order matters: the places are put right first, because the unassigned list and the slots are
// then checked against them.
void level_check_places(BunkerLevel& floor) {
    for (std::string& name : floor.officers) {
        const BunkerOfficer* officer = officer_find(name);
        // A home goes by `living_floor`, so residents who are away keep their places; other floors
        // go by `current_floor`.
        const bool belongs =
            officer && (is_home(floor) ? officer->living_floor : officer->current_floor) == floor.my_floor_number;
        if (!belongs) name.clear();
    }
    level_remove_officer_duplicates(floor);
    const auto is_listed = [&floor](const std::string& name) { return std::ranges::count(floor.officers, name) > 0; };
    std::erase_if(floor.officers_unassigned, std::not_fn(is_listed));
    for (WorkSlot& slot : floor.slots) {
        if (!slot.officer.empty() && !is_listed(slot.officer)) slot.clear();
    }
    floor.refresh_buttons();
}

} // namespace garrison
