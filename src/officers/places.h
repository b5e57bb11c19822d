#pragma once

#include "foundation/vocabulary/floors.h"

#include <optional>
#include <string>
#include <vector>

namespace garrison {

class BunkerLevel;
class BunkerOfficer;
struct OfficerRecord;

// The links between officers and floors. A floor lists its officers by name, one for each place, from place 0.
// A resident's place stays reserved while it is away.

inline constexpr int places_per_slot = 2;
/// The places whose officers serve a slot: two, or one for a pupil or an agent.
std::vector<int> slot_places(const BunkerLevel& floor, int slot);

/// Null for a free place.
BunkerOfficer* level_get_officer_at(const BunkerLevel& floor, int place);
/// The officer who serves a work slot in that place and has not been called to the lift, or null.
BunkerOfficer* level_get_worker_at(const BunkerLevel& floor, int place);
/// Those in its places, in their order.
std::vector<BunkerOfficer*> level_officers(const BunkerLevel& floor);

std::optional<int> level_find_index(const BunkerLevel& floor, const OfficerRecord& officer);
std::optional<int> level_find_first_free(const BunkerLevel& floor);
bool level_contains_officer(const BunkerLevel& floor, const OfficerRecord& officer);
bool level_contains_officer_slotless(const BunkerLevel& floor);
/// Whether the floor has an unassigned officer, or one of these names is free or has a work slot.
bool level_contains_officer_jobless(const BunkerLevel& floor, const std::vector<std::string>& names);
/// Those who stand in the places of a work slot, whether or not they serve it.
std::vector<BunkerOfficer*> level_officers_at_slot(const BunkerLevel& floor, int slot);
/// The names in a production or supply slot's places, or in the nth place of a research floor.
std::vector<std::string> officer_find_jobless_in_level(const BunkerLevel& floor, int slot);

bool level_is_empty(const BunkerLevel& floor);
/// Whether one of its officers, not a teacher, stands on it and has not been called to the lift.
bool level_has_students(const BunkerLevel& floor);
/// Whether every place is taken, by others than `officer`.
bool level_is_full(const BunkerLevel& floor, const OfficerRecord* officer = nullptr);
/// A living floor under construction counts as full.
bool level_is_full_appartement(const BunkerLevel& floor);
bool level_is_lobby_empty();
/// Whether no home is free while the selected officer, if any, needs one.
bool bunker_is_full();

/// How many officers each kind of floor can put to work at the player's level.
EnumMap<BuildingIdentifier, int> level_calc_officer_capacities();
/// The same for one floor: a training floor takes two pupils for each teacher.
int level_get_max_officer_capacity(const BunkerLevel& floor);
/// How many it has at work.
int level_get_officer_count(const BunkerLevel& floor);

/// Whether the floor is of any use to the officer.
bool officer_matches_to_level(const OfficerRecord& officer, const BunkerLevel& floor);

/// Puts an officer on a floor: into the place that it has there, else into `place`. A living floor becomes its home.
void level_attach_officer_at(BunkerLevel& floor, BunkerOfficer& officer, std::optional<int> place);
/// Adds it to the floor's `officers_unassigned` if it could take a work slot there and has none.
void level_list_if_unassigned(BunkerLevel& floor, const OfficerRecord& officer);
/// Takes an officer off a floor and out of its work slot. Its home keeps its place unless `forced`.
void level_remove_officer_from(BunkerLevel& floor, BunkerOfficer& officer, bool forced);

/// Moves one of the floor's unassigned officers into a place of a work slot. False when a worker holds that place
/// or the officer has been called to the lift.
bool level_seat_officer(BunkerLevel& floor, BunkerOfficer& officer, int place);

/// Moves the free places to the back.
void level_defrag_officer_list(BunkerLevel& floor);
/// Leaves each name only its first place.
void level_remove_officer_duplicates(BunkerLevel& floor);
/// Frees the places and courses of officers who are gone or listed twice.
void level_check_places(BunkerLevel& floor);

} // namespace garrison
