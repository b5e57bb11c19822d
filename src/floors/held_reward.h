#pragma once

#include "foundation/vocabulary/spelling.h"

namespace garrison {

/// A gain that is booked when a screen opens but paid only when that screen shows it arriving, so that the status bar
/// counts it up in step with the screen. Until then it waits in the save under a key of its own, and a run that is
/// cut off before the payment makes it at the next start.
enum class HeldReward { level_up_coins, result_xp, result_coins };
template <>
inline constexpr auto spellings<HeldReward> = spelled_up_to<HeldReward::result_coins>("level_up_reward_due",
                                                                                      "result_xp_due",
                                                                                      "result_coins_due");

/// Adds to what is held. Does not save.
void hold_reward(HeldReward reward, double amount);
/// Pays what is held, as experience or coins, and holds nothing from then on.
void pay_held_reward(HeldReward reward);
/// Pays everything that is held.
void pay_held_rewards();

} // namespace garrison
