#include "campaign/result/mission_result.h"

#include "campaign/map/conquest.h"
#include "floors/economy.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/io.h"
#include "foundation/saves/statistics.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"

#include <algorithm>

namespace garrison {
namespace {

/// A defeat still pays this share of the coins.
constexpr double consolation_share = 0.25;

std::string level_key(int mission_id) { return string_append(mission_id, "_users_level_on_start"); }
std::string player_key(int mission_id, UnitType type) { return string_append(mission_id, "_", type, "_player"); }
std::string alien_key(int mission_id, UnitType type) { return string_append(mission_id, "_", type, "_alien"); }

/// The level at which the mission was won; the present one when it has no record.
int recorded_level(int mission_id) {
    const int level = io_int(Section::mission_stats, level_key(mission_id), -1);
    return level >= 0 ? level : io_int(Section::user, "level");
}

EnumMap<UnitType, Kills> kills_of_battle() {
    EnumMap<UnitType, Kills> kills;
    for (const UnitType type : lane_unit_types) {
        kills[type] = {round_to_int(stats_get(string_append("fight_p_", type))),
                       round_to_int(stats_get(string_append("fight_a_", type)))};
    }
    return kills;
}

void store_record(int mission_id, const EnumMap<UnitType, Kills>& kills) {
    io_set(Section::mission_stats, level_key(mission_id), io_int(Section::user, "level"));
    for (const UnitType type : lane_unit_types) {
        io_set(Section::mission_stats, player_key(mission_id, type), kills[type].player);
        io_set(Section::mission_stats, alien_key(mission_id, type), kills[type].alien);
    }
    io_set(Section::general, "last_map_point", mission_id);
}

void count_achievements(const EnumMap<UnitType, Kills>& kills) {
    const auto scored_with = [&kills](UnitType type) { return kills[type].player != 0; };
    const bool one_type_only = std::ranges::count_if(lane_unit_types, scored_with) == 1;
    for (const UnitType type : lane_unit_types) {
        if (kills[type].earns_medal()) achievement_add(AchievementType::achievement);
        if (one_type_only && scored_with(type)) achievement_add(win_battle_with(type));
    }
    if (stats_get("fight_p_rockets") == 0) achievement_add(AchievementType::win_battle_rocket);
}

} // namespace

MissionResult settle_battle(int mission_id, bool won) {
    MissionResult result{.won = won, .reward = fight_get_mission_reward(mission_id), .kills = kills_of_battle()};
    if (won) {
        store_record(mission_id, result.kills);
        count_achievements(result.kills);
        conquer_area_of(mission_id);
    } else {
        result.reward = {.coins = round_to_int(result.reward.coins * consolation_share)};
    }
    result.player_level = recorded_level(mission_id);
    xp(result.reward.xp);
    coins(result.reward.coins);
    save();
    return result;
}

MissionResult stored_result(int mission_id) {
    const auto recorded = [](const std::string& key) { return std::max(0, io_int(Section::mission_stats, key)); };
    EnumMap<UnitType, Kills> kills;
    for (const UnitType type : lane_unit_types) {
        kills[type] = {recorded(player_key(mission_id, type)), recorded(alien_key(mission_id, type))};
    }
    return {true, fight_get_mission_reward(mission_id), kills, recorded_level(mission_id)};
}

} // namespace garrison
