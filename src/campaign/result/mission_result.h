#pragma once

#include "campaign/mission/mission_reward.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

/// How many units of one type each side destroyed.
struct Kills {
    int player = 0;
    int alien = 0;

    bool earns_medal() const { return player > alien; }
};

/// All that the result screen shows of a battle.
struct MissionResult {
    bool won = false;
    MissionReward reward;
    EnumMap<UnitType, Kills> kills;
    int player_level = 1; ///< Decides which unit types are listed.
};

/// Books the battle that has just ended: record, achievements, conquest and reward, all in one save.
/// To be called once for a battle.
MissionResult settle_battle(int mission_id, bool won);

/// A won mission as it was recorded.
MissionResult stored_result(int mission_id);

} // namespace garrison
