#pragma once

#include "foundation/vocabulary/spelling.h"

namespace garrison {

/// The two sides of a battle. The player's bunker stands at the bottom of the field, the aliens' at its top.
enum class FightParty { player, alien };
template <>
inline constexpr auto spellings<FightParty> = spelled_up_to<FightParty::alien>("player", "alien");

constexpr FightParty enemy_of(FightParty party) {
    return party == FightParty::player ? FightParty::alien : FightParty::player;
}

/// The sign of y in which a party's units advance.
constexpr double forward_of(FightParty party) { return party == FightParty::player ? -1 : 1; }

} // namespace garrison
