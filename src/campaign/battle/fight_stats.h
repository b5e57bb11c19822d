#pragma once

#include "foundation/saves/statistics.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

/// The battle's counters among the statistics: what the player (p) and the aliens (a) have scored.
enum class FightStatKey {
    fight_p_tank,
    fight_p_fighter,
    fight_p_ship,
    fight_p_rockets, ///< The shots of all towers in this battle.
    fight_a_tank,
    fight_a_fighter,
    fight_a_ship,
    fight_a_rockets,
    fight_rocket, ///< The hand-aimed shots of all battles.
};
template <>
inline constexpr auto spellings<FightStatKey> = spelled_up_to<FightStatKey::fight_rocket>(
    "fight_p_tank", "fight_p_fighter", "fight_p_ship", "fight_p_rockets", "fight_a_tank", "fight_a_fighter",
    "fight_a_ship", "fight_a_rockets", "fight_rocket");

/// The counters of the aliens that the player has destroyed, and of the player's own losses.
inline constexpr EnumMap<UnitType, FightStatKey> aliens_destroyed{
    FightStatKey::fight_p_tank, FightStatKey::fight_p_fighter, FightStatKey::fight_p_ship};
inline constexpr EnumMap<UnitType, FightStatKey> units_lost{FightStatKey::fight_a_tank, FightStatKey::fight_a_fighter,
                                                            FightStatKey::fight_a_ship};

} // namespace garrison
