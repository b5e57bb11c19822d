#pragma once

#include <optional>
#include <string_view>

namespace garrison {

class BunkerLevel;

// The espionage floor turns untrained agents into saboteurs. Slot n is worked by the agent in place n - 1.

/// Starts an agent's training. False when refused; otherwise the caller pays.
bool level_spy(BunkerLevel& floor, int slot, int education_id);

void level_spy_harvest(BunkerLevel& floor, int slot);

/// The premium that finishes the slot's whole training at once.
int level_espionage_coins_finish(const BunkerLevel& floor, int slot);

/// The id of the first course with that name.
std::optional<int> level_spy_get_id(std::string_view name);

} // namespace garrison
