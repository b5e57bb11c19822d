#pragma once

#include "dev/data_check/sheet.h"

namespace garrison {

/// The level cap. What unlocks there is never offered, and it has no quest.
inline constexpr int last_player_level = 100;

/// The balancing tables, with the columns that data/README.md lists.
struct BalanceSheets {
    explicit BalanceSheets(DataAudit& audit);

    Sheet levels, floors, floor_prices, production, research, education, storage, arrival_times;
    Sheet upgrades, units, aliens, waves, bunkers, boosters, achievements, quests;
};

} // namespace garrison
