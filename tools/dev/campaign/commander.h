#pragma once

#include "campaign/battle/fight_start.h"
#include "campaign/mission/saboteurs.h"
#include "foundation/vocabulary/boosters.h"

#include <optional>

namespace garrison {

class Session;

/// A battle that drags on for longer is given up.
inline constexpr double longest_battle_seconds = 600;

/// What the scripted player takes into one battle.
struct BattleOrders {
    int mission = 0;
    SpawnTable waves{};
    bool rockets = false; ///< The best ones in storage, on every tower.
    EnumMap<SaboteurKind, bool> saboteurs{};
    std::optional<BoosterId> booster{};
    bool deploys = true;
};

struct BattleReport {
    bool won = false;
    double seconds = 0;
    double estimate = 0; ///< What the troops screen's bar showed, averaged over the lanes.
};

/// Goes from the bunker over the map into the battle, fights it frame by frame and returns to the bunker.
BattleReport fight_mission(Session& session, const BattleOrders& orders);
/// Waits for the result screen's continue button and presses it.
void leave_result(Session& session);

} // namespace garrison
