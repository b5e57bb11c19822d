#pragma once

#include "campaign/mission/mission_reward.h"
#include "campaign/result/mission_stats_record.h"

namespace garrison {

/// All that the result screen shows of a battle.
struct MissionResult {
    bool won = false;
    MissionReward reward;
    MissionStatsRecord record;
};

/// Books the battle that has just ended: record, achievements, conquest and the reward, all in one save. The reward is
/// held (`HeldReward`) for the result screen to pay. To be called once for a battle.
MissionResult settle_battle(int mission_id, bool won);

/// A won mission as it was recorded.
MissionResult stored_result(int mission_id);

} // namespace garrison
