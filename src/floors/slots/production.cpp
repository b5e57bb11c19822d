/*
 * Starts, times and harvests jobs in the slots of production and supply floors. level_produce()
 * works out the time from the slot's crew, starts the slot and sets the officers to work;
 * level_produce_harvest_new() later stores the product, frees the officers and clears the slot.
 * Crew size and the officers' lag behind research both shape the time, also when
 * level_time_recalculate() adjusts a running job.
 */
#include "floors/slots/production.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/floor_queries.h"
#include "floors/floor_stack.h"
#include "floors/slots/items.h"
#include "floors/slots/research.h"
#include "floors/slots/slots.h"
#include "floors/storage.h"
#include "floors/supplies.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/statistics.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "officers/bunker_officer.h"
#include "officers/jobs.h"
#include "officers/places.h"

#include <algorithm>

namespace garrison {
namespace {

using Crew = std::vector<BunkerOfficer*>;

// Empty places are left out, so the size of the result is the number of officers present.
Crew crew_of(const BunkerLevel& floor, int slot) {
    Crew crew;
    for (const int place : slot_places(floor, slot)) {
        if (BunkerOfficer* worker = level_get_worker_at(floor, place)) crew.push_back(worker);
    }
    return crew;
}

/// The research level that a slot's officers have to keep up with.
int demanded_level(const BunkerLevel& floor, int slot, std::string_view item) {
    // A floor tied to a resource is measured by that resource, whatever the item. A research floor
    // goes by its slot's category and demands 0 when that is no resource; other floors go by the
    // unit's own research.
    if (const auto resource = resource_of(floor.building_identifier)) return research_level(*resource);
    if (floor.kind().work == Work::research) {
        const auto resource = parse<SupplyResource>(floor.slot(slot).category);
        return resource ? research_level(*resource) : 0;
    }
    const auto unit = parse<UnitName>(item);
    return unit ? research_level(*unit) : 0;
}

/// A job takes its time once more for each level that a seat lags behind the research. An empty seat is at level 0.
int lag_factor(const Crew& crew, int slot, int demanded) {
    int factor = 1 + (places_per_slot - static_cast<int>(crew.size())) * demanded;
    // Specifications are indexed from 0, slots from 1. An officer ahead of the research does not
    // make up for another's lag. With two places, a demand of 3 and one officer at level 1, the
    // factor is 1 + 3 + 2 = 6.
    for (const BunkerOfficer* officer : crew) factor += std::max(0, demanded - officer->specifications.at(slot - 1));
    return factor;
}

void store_unit(std::string_view unit, int slot) {
    io_add(Section::storage, unit, 1);
    stats_add(unit);
    achievement_add(AchievementType::store_building);
    if (slot == 1 && unit.starts_with(spelling(UnitType::rocket)))
        io_set(Section::user, "tutorial_show_intro_rocket", 1);
}

} // namespace

bool item_is_available(const BunkerLevel& floor, int slot) { return floor.slot(slot).state == SlotState::idle; }

int item_prod_time(std::string_view item, int slot, const BunkerLevel& floor) {
    if (!item_row(item)) _log("item_prod_time: unable to find a production_map for '", item, "'!");
    const Crew crew = crew_of(floor, slot);
    // Without a crew there is no job to time, and the empty seats' lag must not produce one.
    if (crew.empty()) return 0;
    const double alone = crew.size() == 1 ? 2 : 1;
    const double base =
        alone * level_get_unit_prod_time(item) * lag_factor(crew, slot, demanded_level(floor, slot, item));
    // Takes about half of the base. An item of 100 seconds without lag takes 100 - 50 = 50 with
    // two officers, and 200 - 100 = 100 with one.
    return round_to_int(base) - round_to_int(base / 2);
}

void level_produce(BunkerLevel& floor, std::string_view item, int slot) {
    // Units count towards these achievements; an item whose type is no UnitType is skipped.
    if (const auto type = parse<UnitType>(item_type(item))) {
        achievement_add(AchievementType::produce_units);
        achievement_add(start_production_of(*type));
    }
    floor.slot(slot).start(std::string(item), item_prod_time(item, slot, floor));
    if (slot == 1) {
        _log(spelling(floor.building_identifier), " ", floor.my_floor_number, " ", item, " ends at ",
             floor.slot(slot).timestamp.days);
    }
    for (BunkerOfficer* worker : crew_of(floor, slot)) officer_produce(*worker, item);
    level_slot_started(floor);
}

std::optional<int> level_produce_harvest_new(BunkerLevel& floor, int slot) {
    // A copy, because the name is still needed for the experience after the slot is cleared.
    const std::string item = floor.slot(slot).name;
    if (level_is_supply(floor)) {
        // Supplies skip the storage limit, which is checked for units alone.
        supply_add(item);
        achievement_add(AchievementType::collect_products);
    } else if (level_get_storage_total() < level_get_storage_max()) {
        store_unit(item, slot);
    } else {
        show_level(floor.my_floor_number);
        show_hint(level_panel_y(floor), lang("hint_storage_full"));
        // The slot and its officers stay untouched, so the same harvest can be tried again once
        // there is room.
        return std::nullopt;
    }
    for (BunkerOfficer* officer : level_officers(floor)) {
        if (officer->produce == item) officer_finish_production(*officer);
    }
    floor.slot(slot).clear();
    return item_xp(item);
}

void level_time_recalculate(BunkerLevel& floor, int slot, double real_time) {
    Crew crew = level_officers_at_slot(floor, slot);
    // Officers not yet assigned to the slot must not speed up the job.
    std::erase_if(crew, [](const BunkerOfficer* officer) { return !officer->assigned_to_slot; });
    constexpr std::array<double, places_per_slot + 1> pace_by_crew{0, 2, 0.5};
    WorkSlot& job = floor.slot(slot);
    // Two officers without lag bring 100 base seconds to 100 * 0.5 * 1 = 50.
    job.rescale(real_time * pace_by_crew.at(crew.size()) *
                lag_factor(crew, slot, demanded_level(floor, slot, job.name)));
    level_slot_started(floor);
}

} // namespace garrison
