#pragma once

#include "foundation/vocabulary/floors.h"
#include "foundation/vocabulary/resources.h"

#include <vector>

namespace garrison {

class BunkerLevel;

/// Whether its construction has ended.
bool level_is_available(const BunkerLevel& floor);
bool level_is_supply(const BunkerLevel& floor);

// What the tables say about the kinds of floor. Copies count from 1.

std::optional<Price> level_get_price(BuildingIdentifier identifier, int copy);
std::optional<int> level_get_build_time(BuildingIdentifier identifier, int copy);
/// The premium that finishes a whole construction at once; 0 when the table lacks the kind.
int level_get_coins_finish(BuildingIdentifier identifier);
/// The experience for finishing a kind's construction at once: xp_min for each minute that it takes. The price table
/// has no xp_min, so a kind that it lists gives 0. Nothing calls it.
std::optional<double> level_get_xp_finish(BuildingIdentifier identifier);
/// The player level from which the first copy may be built.
std::optional<int> level_get_level_available(BuildingIdentifier identifier);
int level_get_max_count(BuildingIdentifier identifier);

/// The floors of a kind, those under construction included. Off the bunker screen it counts the saved ones.
int level_get_count(BuildingIdentifier identifier);

/// The kinds of work floor that the player's level allows.
std::vector<BuildingIdentifier> level_get_all_available();
/// Those of them that the bunker has.
std::vector<BuildingIdentifier> level_get_currently_available();

} // namespace garrison
