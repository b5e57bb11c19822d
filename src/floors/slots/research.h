#pragma once

#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/units.h"

#include <string>

namespace garrison {

class BunkerLevel;
struct WorkSlot;

inline constexpr int max_research_level = 10;

enum class ResearchCategory { unit, supply };
ResearchCategory research_category(std::string_view name);

int research_level(UnitName unit);
int research_level(SupplyResource resource);
/// The level that the slot's research leads to.
int research_level_next(const WorkSlot& slot);

/// Whether the slot is taken by a running or finished research.
bool level_is_researching(const BunkerLevel& floor, int slot);

/// The seconds that a research takes with the slot's officers; 0 without any.
int research_time(const BunkerLevel& floor, int slot, int upgrade_id);

/// Starts a research and puts the slot's officers to work. The caller checks the slot and pays.
void level_research(BunkerLevel& floor, int slot, int upgrade_id);

/// Raises the slot's research by a level and frees its officers.
void level_research_harvest(BunkerLevel& floor, int slot);

/// The premium that finishes a whole research at once; 0 when the table lacks it.
int research_coins_finish(std::string_view name, int level);

/// The name of the resource's research at its current level; empty when there is none.
std::string level_research_find_name_by_category(SupplyResource resource);
/// The producer item that the resource's research level has reached; empty when there is none.
std::string level_supply_find_name_by_category(SupplyResource resource);

} // namespace garrison
