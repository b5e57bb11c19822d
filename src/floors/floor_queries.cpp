/*
 * Answers questions about floors from the balancing tables, the live floor stack and, when that
 * stack is empty, the saved records. A price row belongs to one copy of a kind, so cost and time
 * need the copy's number, while questions about the kind as a whole look up by identifier alone.
 * The lists of work floors build on these answers: the first filters by the player's level, the
 * second narrows it to kinds that are present.
 */
#include "floors/floor_queries.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"
#include "officers/officer_kind.h"

#include <algorithm>

namespace garrison {
namespace {

const FloorPriceRow* copy_row(BuildingIdentifier identifier, int copy) {
    return tables().floor_prices.find(&FloorPriceRow::building_identifier, identifier, &FloorPriceRow::amount, copy);
}

} // namespace

bool level_is_available(const BunkerLevel& floor) { return floor.build_finished; }

bool level_is_supply(const BunkerLevel& floor) { return floor.kind().work == Work::supply; }

std::optional<Price> level_get_price(BuildingIdentifier identifier, int copy) {
    // A copy beyond the last row has no price, so callers must handle the empty result.
    const FloorPriceRow* row = copy_row(identifier, copy);
    return row ? std::optional(row->price) : std::nullopt;
}

std::optional<int> level_get_build_time(BuildingIdentifier identifier, int copy) {
    const FloorPriceRow* row = copy_row(identifier, copy);
    return row ? std::optional(round_to_int(row->building_time)) : std::nullopt;
}

int level_get_coins_finish(BuildingIdentifier identifier) {
    const FloorRow* row = tables().floors.find(&FloorRow::building_identifier, identifier);
    if (!row) _log("level_get_coins_finish: couldn't find balancing map for identifier ", spelling(identifier));
    return row ? row->building_coins_finish : 0;
}

std::optional<double> level_get_xp_finish(BuildingIdentifier identifier) {
    constexpr double xp_min = 0;
    const FloorPriceRow* row = tables().floor_prices.find(&FloorPriceRow::building_identifier, identifier);
    if (!row) {
        _log("level_get_xp_finish: couldn't find balancing map for identifier ", spelling(identifier));
        return std::nullopt;
    }
    return xp_min * row->building_time / 60;
}

std::optional<int> level_get_level_available(BuildingIdentifier identifier) {
    const FloorPriceRow* row = tables().floor_prices.find(&FloorPriceRow::building_identifier, identifier);
    if (!row) _log("level_get_available: couldn't find map for building_identifier: ", spelling(identifier));
    return row ? std::optional(row->building_level_available) : std::nullopt;
}

int level_get_max_count(BuildingIdentifier identifier) {
    // One row stands for one copy, so a kind with rows for copies 1, 2 and 3 may be built three
    // times.
    return static_cast<int>(tables().floor_prices.where(&FloorPriceRow::building_identifier, identifier).size());
}

int level_get_count(BuildingIdentifier identifier) {
    int count = 0;
    for (const Ref<BunkerLevel>& floor : levels()) count += floor->building_identifier == identifier;
    // Tests the stack and not the count: with live floors a count of 0 is final, and the file is
    // read only if there are none at all.
    if (!levels().empty()) return count;
    for (const FloorRecord& floor : read_floor_records()) count += floor.building_identifier == identifier;
    return count;
}

std::vector<BuildingIdentifier> level_get_all_available() {
    std::vector<BuildingIdentifier> kinds;
    for (const OfficerArea area : every<OfficerArea>) {
        const std::optional<BuildingIdentifier> kind = work_floor_of(area);
        // Areas without a work floor are skipped. A kind missing from the table counts as level 0
        // and so passes, since the player's level is at least 1.
        if (kind && level_get_level_available(*kind).value_or(0) <= player_level()) kinds.push_back(*kind);
    }
    return kinds;
}

std::vector<BuildingIdentifier> level_get_currently_available() {
    std::vector<BuildingIdentifier> kinds = level_get_all_available();
    std::erase_if(kinds, [](BuildingIdentifier kind) { return !level_find(kind); });
    return kinds;
}

} // namespace garrison
