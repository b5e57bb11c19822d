#pragma once

#include "floors/floor_record.h"

#include <optional>
#include <span>
#include <vector>

// The order of the floors in the save files. Only for use while the bunker screen is closed.

namespace garrison {

/// The lobby and the storage stay above the floors that can be moved.
inline constexpr int first_movable_floor = 2;

/// The floors file from the top down when every record in it can be read, else nothing: the order of a file with a
/// gap would renumber the floors below the gap against the wrong records.
std::optional<std::vector<FloorRecord>> read_floors_to_sort();

/// Stacks the movable floors of `before` anew, given all their numbers there from the top down, and renumbers every
/// officer's floors to match. Returns how many floors moved.
int write_floor_order(const std::vector<FloorRecord>& before, std::span<const int> floor_numbers);

/// Where the automatic order puts a kind of floor: the lesser, the higher up.
int automatic_rank(BuildingIdentifier identifier);

} // namespace garrison
