#pragma once

#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

class BunkerLevel;

/// What the storage floor's next stage costs; nothing when there is none.
std::optional<Price> storage_upgrade_price(const BunkerLevel& storage);
/// Buys the next stage. Short of money it offers the shop.
bool upgrade_storage(BunkerLevel& storage);

/// Sells up to `amount` stored units and returns the coins they fetched. A unit without a price stays.
int sell_units(UnitName unit, int amount);

} // namespace garrison
