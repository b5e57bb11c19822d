#pragma once

#include "floors/slots/work_slot.h"

#include <optional>
#include <string_view>
#include <vector>

namespace garrison {

class BtnBunkerHarvest;
class BunkerLevel;
struct Sprite;

// What the work slots of all floors have in common. Slots count from 1.

SlotState level_get_state(const BunkerLevel& floor, int slot);
/// By the clock, not as of the last tick. 0 unless a job runs.
int level_get_time_remaining(const BunkerLevel& floor, int slot);
/// Null for a slot that the floor's kind lacks.
BtnBunkerHarvest* level_get_button(const BunkerLevel& floor, int slot);
/// The buttons of the slots that are in use, the highest slot first.
std::vector<BtnBunkerHarvest*> level_get_active_buttons(const BunkerLevel& floor);
/// Shows those buttons, packed from the floor's right edge, and hides the others.
void level_buttons_replace(const BunkerLevel& floor);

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
