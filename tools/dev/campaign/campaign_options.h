#pragma once

#include "foundation/vocabulary/spelling.h"

#include <optional>

namespace garrison {

/// What the scripted player can be told to do without, to see what it is worth.
enum class Aid { research, training, grades, rockets, saboteurs, boosters, premium };
template <>
inline constexpr auto spellings<Aid> = spelled_up_to<Aid::premium>("research", "training", "grades", "rockets",
                                                                   "saboteurs", "boosters", "premium");

/// Bad luck that strikes the player several times in a campaign.
enum class Mishap {
    ruin,    ///< All coins, units, supplies and running production are lost.
    absence, ///< Thirty days without a visit.
};
template <>
inline constexpr auto spellings<Mishap> = spelled_up_to<Mishap::absence>("ruin", "absence");

struct CampaignOptions {
    bool uses(Aid aid) const { return !without[aid]; }

    EnumMap<Aid, bool> without;
    std::optional<Mishap> mishap;
    std::optional<int> until_level;
    bool trials = false; ///< Staged battles in place of the campaign.
};

} // namespace garrison
