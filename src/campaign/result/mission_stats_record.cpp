/*
 * Keeps one record for each mission as separate integers in the mission statistics section: the
 * level, and two counts for each lane unit type. The level doubles as the sign that a record
 * exists, so reading checks it before any count.
 */
#include "campaign/result/mission_stats_record.h"

#include "foundation/saves/io.h"
#include "foundation/text/strings.h"

#include <algorithm>

namespace garrison {
namespace {

/// What the saves hold in place of a record.
constexpr int never_won = -1;

// The keys are the save format: mission 12 keeps its level under "12_users_level_on_start".
// Changing a spelling cuts off the records already stored.
std::string level_key(int mission_id) { return string_append(mission_id, "_users_level_on_start"); }
std::string player_key(int mission_id, UnitType type) { return string_append(mission_id, "_", type, "_player"); }
std::string alien_key(int mission_id, UnitType type) { return string_append(mission_id, "_", type, "_alien"); }

// A negative entry reads as no kills, so -1 becomes 0.
int read_count(const std::string& key) { return std::max(0, io_int(Section::mission_stats, key)); }

} // namespace

std::optional<MissionStatsRecord> read_mission_stats(int mission_id) {
    MissionStatsRecord record{io_int(Section::mission_stats, level_key(mission_id), never_won)};
    if (record.users_level_on_start == never_won) return std::nullopt;
    for (const UnitType type : lane_unit_types) {
        record.kills[type] = {read_count(player_key(mission_id, type)), read_count(alien_key(mission_id, type))};
    }
    return record;
}

void write_mission_stats(int mission_id, const MissionStatsRecord& record) {
    // Every count is written, zeros too, so nothing of an earlier win survives.
    io_set(Section::mission_stats, level_key(mission_id), record.users_level_on_start);
    for (const UnitType type : lane_unit_types) {
        io_set(Section::mission_stats, player_key(mission_id, type), record.kills[type].counter_player);
        io_set(Section::mission_stats, alien_key(mission_id, type), record.kills[type].counter_alien);
    }
}

} // namespace garrison
