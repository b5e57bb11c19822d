#pragma once

#include "foundation/vocabulary/boosters.h"

namespace garrison {

/// The coin packs, from the smallest to the largest.
enum class CoinPackId { shopcoins200, shopcoins1000, shopcoins4000, shopcoins8000, shopcoins20000 };
inline constexpr std::size_t coin_pack_count = 5;

/// Coins for premium.
struct CoinPack {
    int amount = 0;
    int price = 0;   ///< In premium.
    double sale = 0; ///< The bonus that its badge advertises.
    bool is_best_price = false;
};

const CoinPack& coin_pack(CoinPackId id);

// A player who is short of premium gets a hint instead, and these return false.
bool shop_buy_coins(CoinPackId id);
bool shop_buy_booster(BoosterId id);

/// Adds one to the player's stock.
void booster(BoosterId id);

} // namespace garrison
