#pragma once

#include "foundation/vocabulary/spelling.h"

namespace garrison {

/// The two sides of a battle. The player's bunker stands at the bottom of the field, the aliens' at its top.
enum class FightParty { player, alien };
template <>
inline constexpr auto spellings<FightParty> = spelled_up_to<FightParty::alien>("player", "alien");

} // namespace garrison
