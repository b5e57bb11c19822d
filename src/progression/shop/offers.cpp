/*
 * Sells coin packs and boosters for premium. Both purchases go through `charge`, which checks the
 * balance, takes the price and plays the sound, and the goods are handed over only after it
 * returns true.
 */
#include "progression/shop/offers.h"

#include "campaign/battle/booster_inventory.h"
#include "engine/world.h"
#include "floors/economy.h"
#include "foundation/saves/io.h"
#include "foundation/sound/sound.h"
#include "progression/shop/shop_handler.h"

namespace garrison {
namespace {

// Indexed by `CoinPackId`, so the rows must keep the order of the enumerators.
constexpr std::array<CoinPack, coin_pack_count> coin_packs{
    {{.amount = 200, .price = 10},
     {.amount = 1000, .price = 50},
     {.amount = 4000, .price = 200, .sale = 0.1},
     {.amount = 8000, .price = 300, .sale = 0.2},
     {.amount = 20000, .price = 700, .sale = 0.3, .is_best_price = true}}};

bool charge(int price) {
    if (!premium_check(price)) {
        if (auto* handler = first<ShopHandler>()) handler->hint_at_premium();
        return false;
    }
    premium(-price);
    play_sound(SoundId::purchase, 2);
    return true;
}

} // namespace

const CoinPack& coin_pack(CoinPackId id) { return coin_packs[static_cast<std::size_t>(id)]; }

bool shop_buy_coins(CoinPackId id) {
    if (!charge(coin_pack(id).price)) return false;
    coins(coin_pack(id).amount);
    return true;
}

bool shop_buy_booster(BoosterId id) {
    const std::optional<BoosterTerms> terms = booster_terms(id);
    // The terms are tested first, so a booster without an offer costs nothing and brings no hint.
    if (!terms || !charge(terms->price)) return false;
    booster(id);
    return true;
}

void booster(BoosterId id) {
    booster_add(id);
    save();
}

} // namespace garrison
