/*
 * Counts the stored units, sells them and sets the storage's capacity, all on values in the save's
 * storage section. Counts are read from there on each call and summed from grade to type to total.
 */
#include "floors/storage.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"
#include "foundation/tables/unit_properties.h"

#include <algorithm>

namespace garrison {
namespace {

const StorageUpgradeRow* stage_row(int stage) {
    return tables().upgrades_storage.find(&StorageUpgradeRow::storage_id, stage);
}

} // namespace

int level_get_storage_count(UnitType type) {
    int count = 0;
    for (int grade = 1; grade <= grade_count; ++grade) count += level_get_storage_count_sub(unit_of(type, grade));
    return count;
}

int level_get_storage_count_sub(UnitName unit) {
    // At this cap twelve counts make 1,200,000,000, which still fits a 32-bit int.
    constexpr int most = 100'000'000; // Twelve counts from a damaged save can still be added.
    return std::clamp(io_int(Section::storage, unit), 0, most);
}

int level_get_storage_total() {
    int total = 0;
    for (const UnitType type : every<UnitType>) total += level_get_storage_count(type);
    return total;
}

int level_get_storage_max() { return std::max(0, io_int(Section::storage, "capacity")); }

std::optional<Price> level_storgage_price(int stage) {
    const StorageUpgradeRow* row = stage_row(stage);
    if (!row) _log("level_storage_price: couldn't find balancing entry for storage_id! ", stage);
    return row ? std::optional(row->price) : std::nullopt;
}

void unit_sell(UnitName unit, int amount) {
    // Asking for 10 with 6 in storage sells 6, and a negative amount sells none. Removal and
    // payment both use this figure.
    const int sold = std::clamp(amount, 0, level_get_storage_count_sub(unit));
    io_add(Section::storage, unit, -sold);
    coins(sold * unit_sell_price(unit));
}

void level_init_storage(BunkerLevel& floor, int stage) {
    const StorageUpgradeRow* row = stage_row(stage);
    if (!row) {
        _log("Couldn't find storage upgrade! ", stage);
        return;
    }
    // Stage and capacity change together; an unknown stage has returned above and leaves both as
    // they were.
    floor.second_id = stage;
    io_set(Section::storage, "capacity", row->storage_capacity);
}

} // namespace garrison
