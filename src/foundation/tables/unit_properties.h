#pragma once

#include "foundation/vocabulary/units.h"

// What the player's units are like now. A unit that the tables lack has 0 of everything.

namespace garrison {

/// Its research level.
int unit_level(UnitName unit);
double unit_speed(UnitName unit);
double unit_force(UnitName unit);
double unit_health(UnitName unit);

/// Whether the player's level has unlocked it.
bool unit_enabled(UnitName unit);
/// Coins for one.
int unit_sell_price(UnitName unit);

} // namespace garrison
