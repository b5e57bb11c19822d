#pragma once

#include "campaign/battle/fight_party.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

/// What the tables say about sending one grade of unit in waves.
struct WaveProperties {
    double speed = 0;
    int cool_down = 0;    ///< Frames between two waves.
    double loki_cost = 0; ///< For a wave of one.
};

/// What the tables say about one unit or rocket.
struct FightingProperties {
    double health = 0;
    double damage = 0;
    int cool_down = 0; ///< Frames between two shots.
    double loki_price = 0;
};

// The aliens keep pace with the player's research, so both parties' rows are those of its level. Nothing when the
// tables lack the unit; the caller says so in the log.
std::optional<WaveProperties> wave_properties(FightParty party, UnitName name);
std::optional<FightingProperties> fighting_properties(FightParty party, UnitName name);

/// The price of a wave of one; 0 when the tables do not know the unit.
double fight_emitter_cost(FightParty party, UnitName name);
/// The price of a wave, which grows with the logarithm of its size.
double fight_emitter_child_loki_cost(double base_cost, int wave_size);
/// 0 for a mission without a row.
int aliens_per_wave(int mission_id);
std::optional<double> bunker_health(int mission_id);

} // namespace garrison
