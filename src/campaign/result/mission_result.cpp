/*
 * Turns the counters of a finished battle into the figures for the result screen, and books the
 * outcome. Settling first gathers the reward and the record. A win then writes its record,
 * achievements and conquest, while a defeat only has its reward cut; both end by holding the
 * reward and saving. Looking up an earlier win fills the same structure from the stored record and
 * books nothing.
 */
#include "campaign/result/mission_result.h"

#include "campaign/battle/fight_stats.h"
#include "campaign/map/conquest.h"
#include "floors/economy.h"
#include "floors/held_reward.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/io.h"
#include "foundation/text/conversions.h"

#include <algorithm>

namespace garrison {
namespace {

/// A defeat still pays this share of the coins.
constexpr double consolation_share = 0.25;

MissionStatsRecord record_of_battle() {
    MissionStatsRecord record{player_level()};
    for (const UnitType type : lane_unit_types) {
        record.kills[type] = {round_to_int(stats_get(aliens_destroyed[type])),
                              round_to_int(stats_get(units_lost[type]))};
    }
    return record;
}

// A type counts as scored with once its player count is not zero. Counts of 5 for one type and 0
// for the others also earn that type's `win_battle_with`; 5 and 1 do not, as two types have then
// scored.
void count_achievements(const EnumMap<UnitType, Kills>& kills) {
    const auto scored_with = [&kills](UnitType type) { return kills[type].counter_player != 0; };
    const bool one_type_only = std::ranges::count_if(lane_unit_types, scored_with) == 1;
    for (const UnitType type : lane_unit_types) {
        if (kills[type].won_medal()) achievement_add(AchievementType::achievement);
        if (one_type_only && scored_with(type)) achievement_add(win_battle_with(type));
    }
    if (stats_get(FightStatKey::fight_p_rockets) == 0) achievement_add(AchievementType::win_battle_rocket);
}

} // namespace

MissionResult settle_battle(int mission_id, bool won) {
    MissionResult result{won, fight_get_mission_reward(mission_id), record_of_battle()};
    if (won) {
        write_mission_stats(mission_id, result.record);
        io_set(Section::general, "last_map_point", mission_id);
        count_achievements(result.record.kills);
        conquer_area_of(mission_id);
    } else {
        // Replaces the whole reward, so the mission's experience does not carry over: 200 coins
        // become 50.
        result.reward = {.coins = round_to_int(result.reward.coins * consolation_share)};
    }
    // The rewards screen pays them as it counts them up.
    hold_reward(HeldReward::result_xp, result.reward.xp);
    hold_reward(HeldReward::result_coins, result.reward.coins);
    save();
    return result;
}

MissionResult stored_result(int mission_id) {
    // Without a stored record, the current level and zero kills stand in.
    return {true, fight_get_mission_reward(mission_id),
            read_mission_stats(mission_id).value_or(MissionStatsRecord{player_level()})};
}

} // namespace garrison
