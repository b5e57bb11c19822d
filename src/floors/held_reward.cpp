/*
 * Adds gains to the save's general section and later pays them out through xp() or coins().
 */
#include "floors/held_reward.h"

#include "floors/economy.h"
#include "foundation/saves/io.h"

namespace garrison {

void hold_reward(HeldReward reward, double amount) {
    if (amount > 0) io_add(Section::general, spelling(reward), amount);
}

void pay_held_reward(HeldReward reward) {
    const int due = io_int(Section::general, spelling(reward));
    if (due <= 0) return;
    // Set to 0 before the payment, so the amount is no longer due when xp() or coins() runs.
    io_set(Section::general, spelling(reward), 0);
    if (reward == HeldReward::result_xp) {
        xp(due);
        save();
    } else {
        coins(due);
    }
}

void pay_held_rewards() {
    for (const HeldReward reward : every<HeldReward>) pay_held_reward(reward);
}

} // namespace garrison
