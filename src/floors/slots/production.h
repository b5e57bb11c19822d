#pragma once

#include <optional>
#include <string_view>

namespace garrison {

class BunkerLevel;

// The slots of production and supply floors.

/// Whether the slot is free for a new job.
bool item_is_available(const BunkerLevel& floor, int slot);

/// The seconds that the item takes with the slot's officers; 0 without any.
int item_prod_time(std::string_view item, int slot, const BunkerLevel& floor);

/// Starts the item and puts the slot's officers to work. The caller checks the slot and the supplies, and pays.
void level_produce(BunkerLevel& floor, std::string_view item, int slot);

/// Stores the slot's unit or adds its supply, and returns the item's experience. Nothing when the storage is full.
std::optional<int> level_produce_harvest_new(BunkerLevel& floor, int slot);

/// Works out a production, supply or research slot's time again after an officer has joined it.
/// `real_time` is the base seconds of its item or research.
void level_time_recalculate(BunkerLevel& floor, int slot, double real_time);

} // namespace garrison
