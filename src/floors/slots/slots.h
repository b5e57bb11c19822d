#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string_view>

namespace garrison {

class BunkerLevel;
struct Sprite;

// What the work slots of all floors have in common. Slots count from 1.

/// Reads the clock for every slot of the floor.
void level_process_slots(BunkerLevel& floor);

/// Shows and saves a job that has just been put into a slot.
void level_slot_started(BunkerLevel& floor);

/// The premium that finishes the slot's job now.
int slot_finish_price(const BunkerLevel& floor, int slot);
/// The text key of the offer to do so.
std::string_view slot_finish_question(const BunkerLevel& floor);
/// Ends a running job at once, free of charge.
void slot_finish(BunkerLevel& floor, int slot);

/// Collects a finished job and returns the experience that the caller is to grant. Nothing when no job waits or
/// the storage is full.
std::optional<int> slot_harvest(BunkerLevel& floor, int slot);

/// One frame of a sprite that shows what a job makes.
struct ProductPicture {
    const Sprite* sprite = nullptr; ///< Null when there is none.
    int frame = 0;
};

/// The picture of a unit, a supply item, a trade or an agent.
ProductPicture product_picture(std::string_view name);

} // namespace garrison
