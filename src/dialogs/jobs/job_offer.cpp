/*
 * Works out from the tables and the floor's state what each work slot is doing or would do next.
 * `job_offers` walks the slots and `slot_offer` picks a builder by the floor's work. The builders
 * look up a table row and return nothing if there is none. They leave `slot` at 0 for `job_offers`
 * to fill in.
 */
#include "dialogs/jobs/job_offer.h"

#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/slots/items.h"
#include "floors/slots/research.h"
#include "foundation/tables/tables.h"
#include "foundation/util/numbers.h"
#include "officers/officer_kind.h"

namespace garrison {
namespace {

constexpr int max_supply_research_level = 5;
constexpr int producer_index = 2;

constexpr std::array supply_lines{SupplyResource::food, SupplyResource::water, SupplyResource::oxygen,
                                  SupplyResource::energy};
constexpr std::array agent_kinds{OfficerArea::agent_loki, OfficerArea::agent_strength, OfficerArea::agent_bunker};

JobOffer item_offer(std::string_view item) {
    return JobOffer{.name = std::string(item),
                    .level_available = item_get_level_available(item),
                    .price = {item_price(item)},
                    .real_time = static_cast<double>(level_get_unit_prod_time(item))};
}

/// The units of a type in the order in which the table first names them.
std::vector<UnitName> listed_units(UnitType type) {
    std::vector<UnitName> units;
    for (const BattleUnitUpgradeRow* row :
         tables().battle_unit_upgrades.where(&BattleUnitUpgradeRow::unit_type, type)) {
        // The table has a row for each upgrade level, so a unit turns up repeatedly and only its
        // first appearance counts. The resulting order decides which slot a unit gets.
        if (std::ranges::count(units, row->unit_name) == 0) units.push_back(row->unit_name);
    }
    return units;
}

std::optional<JobOffer> unit_offer(const BunkerLevel& floor, int slot) {
    // The type is dereferenced unchecked, so the floor must be one that makes units.
    const std::vector<UnitName> units = listed_units(*unit_type_of(floor.building_identifier));
    // Slots count from 1: with two units listed, slot 2 takes index 1 and slot 3 has no offer.
    if (slot > std::ssize(units)) return std::nullopt;
    const UnitName unit = units[slot - 1];
    const int level = research_level(unit);
    // A unit is offered only if the table has a row for its current research level.
    if (!tables().battle_unit_upgrades.find(&BattleUnitUpgradeRow::unit_name, unit,
                                            &BattleUnitUpgradeRow::upgrade_level, level)) {
        return std::nullopt;
    }
    JobOffer offer = item_offer(spelling(unit));
    offer.level = level;
    return offer;
}

/// A cleaner, a processing item and the best producer that is unlocked, in the order in which they unlock.
std::vector<const ProductionRow*> supply_items(SupplyResource resource) {
    std::vector<const ProductionRow*> items = tables().production.where(&ProductionRow::item_category, resource);
    sort_list_map_key_real(items, &ProductionRow::level_available, true);

    // There is one place for each displayed index from 0 to 2; `at` throws on a higher one.
    std::vector<const ProductionRow*> picks(producer_index + 1);
    for (const ProductionRow* item : items) {
        const std::optional<int> index = item_displayed_index(*item);
        if (!index) continue;
        const ProductionRow*& pick = picks.at(*index);
        // Items come in unlocking order. For the first two places the last item wins. For the
        // producer the first is taken even when locked, and later ones replace it only once
        // unlocked. With producers at levels 5, 9 and 14, a player at level 10 gets the one at 9,
        // and a player at level 3 sees the one at 5.
        if (!pick || index != producer_index || item->level_available <= player_level()) pick = item;
    }
    // Empty places are dropped, then the rest is sorted again, because the picks stand by
    // displayed index and slots follow the unlocking order.
    std::erase(picks, nullptr);
    sort_list_map_key_real(picks, &ProductionRow::level_available, true);
    return picks;
}

std::optional<JobOffer> supply_offer(const BunkerLevel& floor, int slot) {
    // A better producer may have been unlocked since the job began.
    if (floor.slot(slot).state != SlotState::idle) return item_offer(floor.slot(slot).name);
    const std::vector<const ProductionRow*> items = supply_items(*resource_of(floor.building_identifier));
    if (slot > std::ssize(items)) return std::nullopt;
    return item_offer(items[slot - 1]->item_name);
}

/// The next level of the line that has `line` in `column`, or its last one.
std::optional<JobOffer> line_offer(std::string ResearchRow::*column, std::string_view line, int level, int top_level) {
    const ResearchRow* row =
        tables().research.find(column, line, &ResearchRow::upgrade_level, std::min(level + 1, top_level));
    if (!row) return std::nullopt;
    return JobOffer{.name = row->research_name,
                    .id = row->upgrade_id,
                    .level = row->upgrade_level,
                    .level_available = row->research_level_available,
                    .price = {row->research_price},
                    .real_time = row->research_time,
                    .exhausted = level >= top_level};
}

std::optional<JobOffer> research_offer(const BunkerLevel& floor, int slot) {
    // This floor researches supply lines, one per slot. On the others the slot gives the unit's
    // type and the digit in the floor's identifier says which unit of that type.
    if (floor.building_identifier == BuildingIdentifier::research_floor_4) {
        const SupplyResource resource = supply_lines.at(slot - 1);
        // Supplies are looked up by research type, units by research name.
        return line_offer(&ResearchRow::research_type, spelling(resource), research_level(resource),
                          max_supply_research_level);
    }
    const UnitName unit = unit_of(every<UnitType>.at(slot - 1), floor_digit(floor.building_identifier));
    return line_offer(&ResearchRow::research_name, spelling(unit), research_level(unit), max_research_level);
}

// `level` and `exhausted` keep their defaults, so a training never runs out.
std::optional<JobOffer> agent_offer(int slot) {
    const EducationRow* row =
        tables().education.find(&EducationRow::education_name, spelling(agent_kinds.at(slot - 1)));
    if (!row) return std::nullopt;
    return JobOffer{.name = row->education_name,
                    .id = row->education_id,
                    .level_available = row->education_level_available,
                    .price = row->price,
                    .real_time = row->education_time};
}

std::optional<JobOffer> slot_offer(const BunkerLevel& floor, int slot) {
    switch (floor.kind().work) {
    case Work::production: return unit_offer(floor, slot);
    case Work::supply: return supply_offer(floor, slot);
    case Work::research: return research_offer(floor, slot);
    case Work::espionage: return agent_offer(slot);
    case Work::training:
    case Work::none: break;
    }
    return std::nullopt;
}

} // namespace

bool JobOffer::available() const { return !exhausted && level_available <= player_level(); }

std::vector<JobOffer> job_offers(const BunkerLevel& floor) {
    std::vector<JobOffer> offers;
    for (int slot = 1; slot <= floor.kind().slots; ++slot) {
        std::optional<JobOffer> offer = slot_offer(floor, slot);
        if (!offer) continue;
        // A skipped slot leaves no gap in the vector, so callers must use `slot` and not the
        // position: the second offer may belong to slot 3.
        offer->slot = slot;
        offers.push_back(std::move(*offer));
    }
    return offers;
}

} // namespace garrison
