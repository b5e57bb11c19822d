#pragma once

#include "dev/campaign/campaign_options.h"
#include "dev/campaign/commander.h"

#include <optional>

namespace garrison {

class BunkerLevel;
struct JobOffer;

/// What the scripted player is working towards: the next mission, the open quests, and the jobs that serve them.
class Strategy {
public:
    explicit Strategy(const CampaignOptions& options) : options(options) {}

    /// Looks at the map again. After a defeat it brings larger waves, until the next victory.
    void plan_next_mission(bool defeated);
    bool has_mission() const { return mission.has_value(); }
    /// The orders for the next mission, once the storage holds a wave for every lane.
    std::optional<BattleOrders> orders() const;
    /// One from the stock that helps an attack.
    std::optional<BoosterId> booster_to_use() const;

    bool is_current(UnitName unit) const;
    /// Whether the slot is worth staffing.
    bool wants_job(const BunkerLevel& floor, const JobOffer& offer) const;
    /// How many to keep in storage. The rest is sold.
    int stock_wanted(UnitName unit) const;
    /// The capacity that the next mission takes.
    int storage_needed() const;

    const CampaignOptions& options;

private:
    int wave_of(UnitName unit) const;
    int units_needed(UnitName unit) const { return wave_of(unit) * wave_of(unit); }
    bool fills_wave(UnitName unit) const;
    bool wants_research(UnitName unit, int level) const;

    std::optional<int> mission;
    int defeats = 0;
};

} // namespace garrison
