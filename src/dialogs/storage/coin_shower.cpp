/*
 * Spreads a payout's coin icons over several random bursts, each scheduling the next until none
 * are left and the actor destroys itself.
 */
#include "dialogs/storage/coin_shower.h"

#include "engine/random.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/text/conversions.h"

namespace garrison {
namespace {

constexpr double value_per_coin = 100;
constexpr int fewest_coins = 5;
constexpr int most_coins = 25;

} // namespace

// A value of 300 gives 3, raised to 5; 1200 gives 12; 5000 gives 50, cut to 25.
CoinShower::CoinShower(Vec2 position, int value)
    : Actor(position), coins_left(std::clamp(round_to_int(value / value_per_coin), fewest_coins, most_coins)) {
    next_burst.start();
}

void CoinShower::send_burst() {
    const int burst = std::min(rng().whole(2, 5), coins_left);
    for (int coin = 0; coin < burst; ++coin) show_reward_item(position(), RewardKind::coins, rng().real(0.3, 0.6));
    coins_left -= burst;
    if (coins_left > 0) {
        next_burst.start(rng().whole(2, 8));
    } else {
        destroy();
    }
}

} // namespace garrison
