#pragma once

#include "foundation/vocabulary/resources.h"

#include <string>
#include <vector>

namespace garrison {

class BunkerLevel;

/// What one work slot of a production, supply, research or espionage floor is doing or would do next.
struct JobOffer {
    int slot = 0;
    std::string name; ///< The item, the research or the kind of agent.
    int id = 0;       ///< A research's or a training's row in its table.
    int level = 0;    ///< The research level of a unit, or the one that a research leads to.
    int level_available = 0;
    Price price{};
    double real_time = 0;   ///< The table's seconds, before the officers count.
    bool exhausted = false; ///< A line of research at its top level.

    bool available() const;
    bool operator==(const JobOffer&) const = default;
};

/// A floor's offers in the order of their slots. A slot for which the tables have nothing is left out.
std::vector<JobOffer> job_offers(const BunkerLevel& floor);

} // namespace garrison
