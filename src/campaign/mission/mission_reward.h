#pragma once

namespace garrison {

/// What a mission pays.
struct MissionReward {
    int xp = 0;
    int coins = 0;
};

/// The reward of a win. Nothing for a mission that the tables lack.
MissionReward fight_get_mission_reward(int mission_id);

} // namespace garrison
