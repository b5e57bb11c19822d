#pragma once

#include "dev/campaign/campaign_options.h"
#include "foundation/vocabulary/units.h"

#include <optional>
#include <vector>

namespace garrison {

// What the scripted player reckons that a mission takes.

int missions_won();
/// The easiest area that can be attacked; nothing once the world is free.
std::optional<int> next_mission();
/// The lanes in which aliens come at the player's level.
std::vector<UnitType> open_lanes();
/// The grade of a type that the factories make: the best one.
UnitName current_unit(UnitType type, const CampaignOptions& options);
/// The smallest wave that brings clearly more for its charge than the mission's alien wave.
int fitting_wave(UnitName unit, int mission);

} // namespace garrison
