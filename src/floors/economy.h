#pragma once

#include "foundation/vocabulary/resources.h"

namespace garrison {

inline constexpr int max_player_level = 100;

int player_level();
int player_xp();
int player_coins();
double player_premium();

/// Adds experience and raises the player's level as far as the total reaches. Does not save.
void xp(double amount);
/// The total experience that a level takes; 0 for a level that the table lacks.
int xp_required(int level);

// A negative amount pays. Paying never refuses: ask the check first. Both save.
void coins(double amount);
void premium(double amount);
bool coins_check(double price);
bool premium_check(double price);

bool can_afford(Price price);
void pay(Price price);

/// The premium that finishes a job at once: the full price's share for the time left, rounded up, at least 1.
int premium_inbetween(double full_price, double total_seconds, double remaining_seconds);

} // namespace garrison
