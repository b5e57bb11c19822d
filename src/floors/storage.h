#pragma once

#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

class BunkerLevel;

inline constexpr int max_storage_stage = 30;

int level_get_storage_count(UnitType type);
int level_get_storage_count_sub(UnitName unit);
/// All stored units together.
int level_get_storage_total();
int level_get_storage_max();

/// What a stage of the storage floor costs; nothing when the table lacks it.
std::optional<Price> level_storgage_price(int stage);

/// Sells up to `amount` out of storage and pays the player for them.
void unit_sell(UnitName unit, int amount);

/// Puts a storage floor at a stage (its `second_id`), which sets the capacity. Nothing when the table lacks the stage.
void level_init_storage(BunkerLevel& floor, int stage);

} // namespace garrison
