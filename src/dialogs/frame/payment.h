#pragma once

#include "foundation/vocabulary/resources.h"

#include <functional>

namespace garrison {

class BunkerLevel;

/// Runs `deliver` and takes the price if that returns true. Short of money it only offers the shop, level with
/// `shop_y` where the display allows. True when the player has paid.
bool purchase(Price price, const std::function<bool()>& deliver, double shop_y);

/// Asks, level with `row_y`, whether to finish the slot's running job for premium currency. The answer is the slot
/// button's business.
void offer_finish_now(BunkerLevel& floor, int slot, double row_y);
/// The same for a pupil's course or an agent's training. Short of premium, the dialog stays open under the shop offer.
void offer_finish_course(BunkerLevel& floor, int slot);
/// Finishes the job as a yes to the slot button's question does.
void finish_now(BunkerLevel& floor, int slot);

/// Collects the slot's finished job. False when it stays, as a unit does while the storage is full.
bool collect_job(BunkerLevel& floor, int slot);

} // namespace garrison
