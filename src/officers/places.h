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
// Work slot s is served by the places 2(s - 1) and 2(s - 1) + 1. A resident's place stays reserved while it is away.

/// Null for a free place.
BunkerOfficer* level_get_officer_at(const BunkerLevel& floor, int place);
/// The officer who serves a work slot in that place and has not been called to the lift, or null.
BunkerOfficer* level_get_worker_at(const BunkerLevel& floor, int place);
/// Those in its places, in their order.
std::vector<BunkerOfficer*> level_officers(const BunkerLevel& floor);

std::optional<int> level_find_index(const BunkerLevel& floor, const OfficerRecord& officer);
std::optional<int> level_find_first_free(const BunkerLevel& floor);
bool level_contains_officer_slotless(const BunkerLevel& floor);
/// Whether the floor has an unassigned officer, or one of these names is free or has a work slot.
bool level_contains_officer_jobless(const BunkerLevel& floor, const std::vector<std::string>& names);
/// Those who stand in the two places of a work slot, whether or not they serve it.
std::vector<BunkerOfficer*> level_officers_at_slot(const BunkerLevel& floor, int slot);

bool level_is_empty(const BunkerLevel& floor);
/// Whether every place is taken, by others than `officer`.
bool level_is_full(const BunkerLevel& floor, const OfficerRecord* officer = nullptr);
bool level_is_lobby_empty();
/// Whether no home is free while the selected officer, if any, needs one.
bool bunker_is_full();

/// How many officers a kind of floor can put to work at the player's level.
int officer_capacity(BuildingIdentifier identifier);
/// The same for one floor: a training floor takes two pupils for each teacher.
int level_get_max_officer_capacity(const BunkerLevel& floor);
/// How many it has at work.
int level_get_officer_count(const BunkerLevel& floor);

/// Whether the floor is of any use to the officer.
bool officer_matches_to_level(const OfficerRecord& officer, const BunkerLevel& floor);

/// Puts an officer on a floor: into the place that it has there, else into `place`. A living floor becomes its home.
void level_attach_officer_at(BunkerLevel& floor, BunkerOfficer& officer, std::optional<int> place);
/// Takes an officer off a floor and out of its work slot. Its home keeps its place unless `forced`.
void level_remove_officer_from(BunkerLevel& floor, BunkerOfficer& officer, bool forced);

/// Moves one of the floor's unassigned officers into a place of a work slot. False when a worker holds that place
/// or the officer has been called to the lift.
bool level_seat_officer(BunkerLevel& floor, BunkerOfficer& officer, int place);

/// Moves the free places to the back.
void level_defrag_officer_list(BunkerLevel& floor);
/// Frees the places and courses of officers who are gone or listed twice.
void level_check_places(BunkerLevel& floor);

} // namespace garrison
