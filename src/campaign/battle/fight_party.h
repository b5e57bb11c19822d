#pragma once

#include "foundation/vocabulary/parties.h"

namespace garrison {

constexpr FightParty enemy_of(FightParty party) {
    return party == FightParty::player ? FightParty::alien : FightParty::player;
}

/// The sign of y in which a party's units advance.
constexpr double forward_of(FightParty party) { return party == FightParty::player ? -1 : 1; }

} // namespace garrison
