#pragma once

#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/units.h"

#include <string>
#include <string_view>

namespace garrison {

struct ProductionRow;

// What can be produced: units and supply items. An unknown item gives 0 or false.

/// Null when the table lacks the item.
const ProductionRow* item_row(std::string_view item);

/// A unit's type, or a supply item's role such as "cleaner".
std::string item_type(std::string_view item);
int item_price(std::string_view item);
int item_xp(std::string_view item);
int item_coins_finish(std::string_view item);
int item_get_level_available(std::string_view item);
/// The base seconds, before officers and research count.
int level_get_unit_prod_time(std::string_view item);

bool item_is_unlocked(std::string_view item);
/// Whether the supply floor of a resource has an unlocked item for a slot.
bool item_is_unlocked_supply(SupplyResource resource, int slot);

/// The row of the supply dialog that shows an item, from 0. Nothing for a unit.
std::optional<int> item_displayed_index(const ProductionRow& row);

inline bool is_unit(std::string_view name) { return parse<UnitName>(name).has_value(); }
inline bool is_supply(std::string_view name) { return parse<SupplyResource>(name).has_value(); }

} // namespace garrison
