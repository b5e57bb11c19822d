/*
 * Turns the next mission and the open quests into decisions on jobs, stock and battle orders. The
 * size of a wave is the common measure: it fixes the units a lane needs, and through them when an
 * attack can start, what is kept and how much storage is required. plan_next_mission() has to run
 * first, since without a mission there are no orders and no stock is wanted.
 */
#include "dev/campaign/strategy.h"

#include "campaign/battle/booster_inventory.h"
#include "dev/campaign/army.h"
#include "dev/campaign/rewards.h"
#include "dialogs/jobs/job_offer.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "floors/storage.h"
#include "officers/staff.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr int towers = every<TowerSlot>.size();

} // namespace

// Each defeat in a row adds one to every wave, so a fitting wave of 5 becomes 7 after two, and the
// units needed rise from 25 to 49.
void Strategy::plan_next_mission(bool defeated) {
    defeats = defeated ? defeats + 1 : 0;
    mission = next_mission();
}

std::optional<BattleOrders> Strategy::orders() const {
    if (!mission) return std::nullopt;
    BattleOrders orders{.mission = *mission, .rockets = options.uses(Aid::rockets), .booster = booster_to_use()};
    for (const UnitType lane : open_lanes()) {
        // Older grades are used up first.
        const auto unit = std::ranges::find_if(
            every<UnitName>, [&](UnitName candidate) { return type_of(candidate) == lane && fills_wave(candidate); });
        // One lane without a full wave holds back the whole attack.
        if (unit == every<UnitName>.end()) return std::nullopt;
        orders.waves[*unit] = wave_of(*unit);
    }
    orders.saboteurs.values.fill(options.uses(Aid::saboteurs));
    return orders;
}

bool Strategy::is_current(UnitName unit) const { return unit == current_unit(type_of(unit), options); }

bool Strategy::wants_job(const BunkerLevel& floor, const JobOffer& offer) const {
    if (!floor.build_finished || !offer.available()) return false;
    switch (floor.kind().work) {
    case Work::production: {
        const UnitName unit = *parse<UnitName>(offer.name);
        if (type_of(unit) == UnitType::rocket && !options.uses(Aid::rockets)) return false;
        // A quest for another grade is served on a single floor of its kind, the one that
        // level_find returns, so that the others go on with the current unit.
        return is_current(unit) || (options.uses(Aid::grades) && &floor == level_find(floor.building_identifier) &&
                                    quest_asks(QuestCommand::produce, offer.name));
    }
    case Work::research:
        return options.uses(Aid::research) && wants_research(*parse<UnitName>(offer.name), offer.level);
    case Work::espionage:
        return options.uses(Aid::saboteurs) && mission && officer_spawn_count(*parse<OfficerArea>(offer.name)) == 0 &&
               &floor == level_find(floor.building_identifier);
    default: return true;
    }
}

// Beyond one wave, the current unit gets an equal share of the spare room, but at most a second
// wave. With 25 needed, 60 spare and three lanes it keeps 25 + 20 = 45; with 90 spare it stops at
// 50. An older grade is kept only while it can still fill a wave.
int Strategy::stock_wanted(UnitName unit) const {
    if (!mission) return 0;
    if (type_of(unit) == UnitType::rocket) return is_current(unit) ? towers : 0;
    if (!is_current(unit)) return fills_wave(unit) ? units_needed(unit) : 0;
    const int spare_room = std::max(0, level_get_storage_max() - storage_needed());
    return units_needed(unit) + std::min(units_needed(unit), spare_room / static_cast<int>(open_lanes().size()));
}

int Strategy::storage_needed() const {
    if (!mission) return 0;
    // Room for one rocket per tower is counted even when rockets are not in use.
    int units = towers;
    for (const UnitType lane : open_lanes()) units += units_needed(current_unit(lane, options));
    return units;
}

// Dereferences the mission, so callers must have made sure that there is one.
int Strategy::wave_of(UnitName unit) const { return fitting_wave(unit, *mission) + defeats; }

bool Strategy::fills_wave(UnitName unit) const {
    const int stock = level_get_storage_count_sub(unit);
    // The first test matters when a wave needs no units, as an empty stock would then pass the
    // second.
    return stock > 0 && stock >= units_needed(unit);
}

bool Strategy::wants_research(UnitName unit, int level) const {
    return (mission && is_current(unit)) || quest_asks_level(QuestCommand::research, unit) >= level ||
           quest_asks_level(QuestCommand::educate, unit) >= level;
}

std::optional<BoosterId> Strategy::booster_to_use() const {
    for (const BoosterId id : every<BoosterId>) {
        if (options.uses(Aid::boosters) && booster_stock(id) > 0 && kind_of(id) != BoosterKind::shield_bunker)
            return id;
    }
    return std::nullopt;
}

} // namespace garrison
