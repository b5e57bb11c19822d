/*
 * Prices and buys the storage floor's next stage, and turns stored units into coins while booking
 * the sale in the saved storage section.
 */
#include "dialogs/storage/storage_actions.h"

#include "dialogs/frame/payment.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/storage.h"
#include "foundation/layout.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/io.h"
#include "foundation/tables/unit_properties.h"

namespace garrison {

std::optional<Price> storage_upgrade_price(const BunkerLevel& storage) {
    if (storage.second_id >= max_storage_stage) return std::nullopt;
    return level_storgage_price(storage.second_id + 1);
}

bool upgrade_storage(BunkerLevel& storage) {
    const std::optional<Price> price = storage_upgrade_price(storage);
    // Handed to the purchase instead of being run here, so that the stage does not rise ahead of
    // the payment.
    const auto raise = [&] {
        level_init_storage(storage, storage.second_id + 1);
        return true;
    };
    return price && purchase(*price, raise, view_centre().y);
}

int sell_units(UnitName unit, int amount) {
    const int sold = std::min(amount, level_get_storage_count_sub(unit));
    const int value = sold * unit_sell_price(unit);
    // No stock, a zero amount and a zero price all end here, before anything is booked. With 3 in
    // stock, a request for 5 at price 100 sells 3 for 300.
    if (value <= 0) return 0;
    io_add(Section::storage, unit, -sold);
    achievement_add(AchievementType::sell_building, value);
    coins(value);
    return value;
}

} // namespace garrison
