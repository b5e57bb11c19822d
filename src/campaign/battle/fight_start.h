#pragma once

#include "foundation/vocabulary/units.h"

namespace garrison {

/// The places for a rocket tower on the player's bunker. Each guards the lane in front of it.
enum class TowerSlot { left, center, right };
template <>
inline constexpr auto spellings<TowerSlot> = spelled_up_to<TowerSlot::right>("left", "center", "right");

using RocketLoadout = EnumMap<TowerSlot, std::optional<UnitName>>;
/// How many units of each grade make one wave of the player's.
using SpawnTable = EnumMap<UnitName, int>;

/// What the player takes into a battle.
struct MissionLoadout {
    EnumMap<UnitName, int> units{}; ///< Taken out of storage: n x n of them send waves of n.
    RocketLoadout rockets{};
};

/// What `fight_start` hands on to the battle screen.
struct FightSetup {
    SpawnTable spawn{};
    RocketLoadout rockets{};
};

/// Takes the loadout out of storage and goes from the troops screen into the battle for `globals().mission_id`.
void fight_start(const MissionLoadout& loadout);

} // namespace garrison
