#pragma once

#include "foundation/vocabulary/units.h"

#include <optional>

namespace garrison {

/// How many units of one type each side destroyed.
struct Kills {
    int counter_player = 0;
    int counter_alien = 0;

    bool won_medal() const { return counter_player > counter_alien; }
};

/// What is kept of a mission's last win.
struct MissionStatsRecord {
    int users_level_on_start = 1; ///< Decides which unit types the result lists.
    EnumMap<UnitType, Kills> kills{};
};

/// Nothing for a mission that has never been won.
std::optional<MissionStatsRecord> read_mission_stats(int mission_id);
void write_mission_stats(int mission_id, const MissionStatsRecord& record);

} // namespace garrison
