#pragma once

#include "foundation/vocabulary/floors.h"

#include <span>

// The order of the floors in the save files. Only for use while the bunker screen is closed.

namespace garrison {

/// The lobby and the storage stay above the floors that can be moved.
inline constexpr int first_movable_floor = 2;

/// Stacks the movable floors anew, given all their present numbers from the top down, and renumbers every officer's
/// floors to match. Returns how many floors moved.
int write_floor_order(std::span<const int> floor_numbers);

/// Where the automatic order puts a kind of floor: the lesser, the higher up.
int automatic_rank(BuildingIdentifier identifier);

} // namespace garrison
