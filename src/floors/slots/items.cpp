/*
 * Answers questions about producible items from the production table, looking the row up by name
 * at each call. The getters share item_field(), so an unknown name gives an empty value instead of
 * a failure.
 */
#include "floors/slots/items.h"

#include "engine/log.h"
#include "floors/economy.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"

#include <algorithm>

namespace garrison {
namespace {

// Field{} is 0 for numbers and an empty string for text, so callers need no null check.
template <class Field>
Field item_field(std::string_view item, Field ProductionRow::*column) {
    const ProductionRow* row = item_row(item);
    return row ? row->*column : Field{};
}

} // namespace

const ProductionRow* item_row(std::string_view item) {
    return tables().production.find(&ProductionRow::item_name, item);
}

std::string item_type(std::string_view item) { return item_field(item, &ProductionRow::item_type); }
int item_price(std::string_view item) { return item_field(item, &ProductionRow::item_price); }
int item_xp(std::string_view item) { return item_field(item, &ProductionRow::harvest_xp); }
int item_coins_finish(std::string_view item) {
    if (!item_row(item)) _log("item_coins_finish: couldn't find item_name = ", item);
    return item_field(item, &ProductionRow::coins_finish);
}
int item_get_level_available(std::string_view item) {
    if (!item_row(item)) _log("item_get_level_available: couldn't find item with name ", item);
    return item_field(item, &ProductionRow::level_available);
}
int level_get_unit_prod_time(std::string_view item) {
    return round_to_int(item_field(item, &ProductionRow::prod_time));
}

bool item_is_unlocked(std::string_view item) {
    // An unknown item must leave here: its level would read as 0 and could pass the comparison
    // below as unlocked.
    if (!item_row(item)) {
        _log("item_is_unlocked: given item_name dosn't exist! ", item);
        return false;
    }
    return item_get_level_available(item) <= player_level();
}

bool item_is_unlocked_supply(SupplyResource resource, int slot) {
    return std::ranges::any_of(tables().production, [=](const ProductionRow& row) {
        // Slots count from 1 and rows from 0, so slot 3 looks for index 2, a producer. A row
        // without an index never equals a number and so drops out.
        return row.item_category == resource && item_displayed_index(row) == slot - 1 &&
               row.level_available <= player_level();
    });
}

std::optional<int> item_displayed_index(const ProductionRow& row) {
    // Two roles share the first row.
    if (row.item_type == "cleaner" || row.item_type == "airprod") return 0;
    if (row.item_type == "processing") return 1;
    if (row.item_type == "producer") return 2;
    return std::nullopt;
}

} // namespace garrison
