#pragma once

#include "campaign/battle/battle_actor.h"
#include "campaign/battle/fight_party.h"

namespace garrison {

/// Pays both parties their income in loki, the battle currency, and keeps the order in which the aliens spend theirs.
class FightLoki final : public BattleActor {
public:
    explicit FightLoki(int mission_id);

    /// The lanes whose alien waves are due, the longest waiting first.
    std::deque<UnitType> aliens_to_spawn;

private:
    void on_battle_step() override;

    Countdown income{1};
};

/// A party's balance.
inline double& loki_of(FightParty party) {
    return party == FightParty::player ? globals().loki_player : globals().loki_alien;
}

} // namespace garrison
