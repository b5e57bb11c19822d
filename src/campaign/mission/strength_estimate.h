#pragma once

#include "foundation/vocabulary/units.h"

#include <optional>

namespace garrison {

/// What the estimate weighs of a unit at the player's research level. Whatever the tables lack is 0.
struct UnitCombatProperties {
    double damage = 0;
    double health = 0;
    double cooldown = 1; ///< The estimate compares single shots.
    double loki = 0;
    double speed = 0;
};

UnitCombatProperties balancing_get_unit_properties(UnitName unit);
/// The alien that is bred to match the unit.
UnitCombatProperties balancing_get_alien_properties(UnitName unit);

// The results below are empty where a divisor is 0.

/// The harm that a side does for what it pays in battle.
std::optional<double> balancing_get_factor_player(UnitName unit, int count);
std::optional<double> balancing_get_factor_alien(UnitName unit, int count);
/// The odds against the player: the smaller, the better.
std::optional<double> balancing_get_weight_factor(UnitName unit, int player_count, int alien_count);

} // namespace garrison
