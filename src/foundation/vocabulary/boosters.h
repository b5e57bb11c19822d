/*
 * Packs a booster's kind and grade into one number and takes them apart again. Ids run kind by
 * kind with grades ascending, and the conversions rely on that layout.
 */
#pragma once

#include "foundation/vocabulary/units.h"

namespace garrison {

enum class BoosterKind { repair, shield_units, shield_bunker, shoot, speed, spawn };
template <>
inline constexpr auto spellings<BoosterKind> = spelled_up_to<BoosterKind::spawn>("repair", "shield_units",
                                                                                 "shield_bunker", "shoot", "speed",
                                                                                 "spawn");

/// A kind of booster in one of its grades. Make one with `booster_of`.
enum class BoosterId { repair_1, spawn_3 = 17 };
// The compiler checks the number of words but not their order, which must follow the ids.
template <>
inline constexpr auto spellings<BoosterId> = spelled_up_to<BoosterId::spawn_3>(
    "repair_1", "repair_2", "repair_3", "shield_units_1", "shield_units_2", "shield_units_3", "shield_bunker_1",
    "shield_bunker_2", "shield_bunker_3", "shoot_1", "shoot_2", "shoot_3", "speed_1", "speed_2", "speed_3", "spawn_1",
    "spawn_2", "spawn_3");

constexpr BoosterKind kind_of(BoosterId id) { return static_cast<BoosterKind>(static_cast<int>(id) / grade_count); }
constexpr int grade_of(BoosterId id) { return static_cast<int>(id) % grade_count + 1; }
// `grade` must be 1 to `grade_count`. Spawn at grade 3 is 5 * 3 + 3 - 1 = 17, which divides back
// into kind 5 and grade 17 % 3 + 1 = 3.
constexpr BoosterId booster_of(BoosterKind kind, int grade) {
    return static_cast<BoosterId>(static_cast<int>(kind) * grade_count + grade - 1);
}

} // namespace garrison
