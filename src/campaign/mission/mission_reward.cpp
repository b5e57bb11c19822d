/*
 * Looks up the alien wave row of a mission and takes its experience and money as the reward; an
 * unknown id is logged and pays zero of both.
 */
#include "campaign/mission/mission_reward.h"

#include "engine/log.h"
#include "foundation/tables/tables.h"

namespace garrison {

MissionReward fight_get_mission_reward(int mission_id) {
    if (const AlienWaveRow* row = tables().alien_waves.find(&AlienWaveRow::mission_id, mission_id)) {
        return {.xp = row->xp_per_mission, .coins = row->money_per_mission};
    }
    _log("fight_get_mission_reward: couldn't find map with given mission_id ", mission_id);
    return {};
}

} // namespace garrison
