/*
 * Creates, finds, counts and removes officers, all through the map `all_officers`, which is keyed
 * by name. A new officer gets an area suited to the bunker's floors, an unused name and an entry
 * in the statistics, then joins the map by the same path as a saved one. Removal takes the officer
 * out of the map first and lets the floors drop names that can no longer be found.
 */
#include "officers/staff.h"

#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/floor_queries.h"
#include "floors/floor_stack.h"
#include "foundation/game.h"
#include "foundation/saves/statistics.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "officers/lift.h"
#include "officers/officer_labels.h"
#include "officers/places.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr int starting_floors = 3;
constexpr int name_limit = 1'000'000'000; ///< Keeps a damaged counter from overflowing.
constexpr double agent_chance = 0.05;

// Tries numbers until a name is free. The counter moves on before each test, so a taken name can't
// come up twice in a row; after 999,999,999 it returns to 0.
std::string next_officer_name() {
    std::string name;
    // The counter lags behind the officers only when its file was lost.
    do {
        const int number = std::max(0, io_int(Section::general, "officer_counter"));
        io_set(Section::general, "officer_counter", (number + 1) % name_limit);
        name = string_append("officer_", number);
    } while (officer_find(name));
    return name;
}

/// The areas that the bunker has work for.
std::vector<OfficerArea> wanted_areas() {
    std::vector<OfficerArea> areas;
    for (const BuildingIdentifier floor : level_get_currently_available()) {
        if (const auto area = area_working_on(floor)) areas.push_back(*area);
    }
    return areas;
}

template <class Test>
int count_officers(const Test& test) {
    // Entries with an empty reference are skipped, so on screens where the references read as
    // empty the counts are 0.
    return static_cast<int>(std::ranges::count_if(
        staff().all_officers, [&test](const auto& entry) { return entry.second && test(*entry.second); }));
}

} // namespace

Staff& staff() { return globals_of<Staff>(); }

BunkerOfficer* officer_find(std::string_view name) {
    const auto& officers = staff().all_officers;
    const auto found = officers.find(name);
    return found == officers.end() ? nullptr : found->second.get();
}

BunkerOfficer& officer_create(OfficerRecord record) {
    if (!exists<OfficerLabels>()) create<OfficerLabels>();
    auto& officer = create<BunkerOfficer>(std::move(record));
    // The key comes from the new officer, as `record` has been moved from. An entry of the same
    // name would be replaced.
    staff().all_officers[officer.name] = officer;
    return officer;
}

// Only new officers pass through here, so loading a saved one doesn't count it again. Teachers
// count as officers but not under their occupation.
BunkerOfficer& officer_create_custom(OfficerArea area) {
    OfficerRecord record;
    record.name = next_officer_name();
    record.area = area;
    record.rent_next = now();
    stats_add("officers");
    if (!record.is_teacher()) stats_add(record.occupation());
    return officer_create(std::move(record));
}

BunkerOfficer& officer_create() {
    // With three floors or fewer the officer is always for the tank area; the random choice starts
    // at the fourth.
    return officer_create_custom(level_count() > starting_floors ? officer_choose_area(officer_choose_occupation())
                                                                 : OfficerArea::tank);
}

// While agents are wanted, a 5% roll can settle on espionage at once. Otherwise each occupation
// with work is listed once, however many areas it has. Production is the fallback.
OfficerOccupation officer_choose_occupation() {
    const std::vector<OfficerArea> areas = wanted_areas();
    if (std::ranges::count(areas, OfficerArea::agent_dumb) > 0 && rng().chance(agent_chance))
        return OfficerOccupation::espionage;
    std::vector<OfficerOccupation> occupations;
    for (const OfficerOccupation occupation : every<OfficerOccupation>) {
        if (std::ranges::count(areas, occupation, occupation_of) > 0) occupations.push_back(occupation);
    }
    return occupations.empty() ? OfficerOccupation::production : rng().pick(occupations);
}

OfficerArea officer_choose_area(OfficerOccupation occupation) {
    std::vector<OfficerArea> areas = wanted_areas();
    std::erase_if(areas, [occupation](OfficerArea area) { return occupation_of(area) != occupation; });
    // With no wanted area left, the occupation's first area is taken, so every occupation passed
    // in must have at least one.
    return areas.empty() ? *std::ranges::find(every<OfficerArea>, occupation, occupation_of) : rng().pick(areas);
}

void officer_destroy(BunkerOfficer& officer) {
    // Must precede the floor checks: `level_check_places` clears a name only when `officer_find`
    // fails or the floor numbers disagree. Erasing also means that a loop over `all_officers` that
    // destroys officers needs a copy.
    staff().all_officers.erase(officer.name);
    officer.destroy();
    for (const Ref<BunkerLevel>& floor : levels()) {
        if (level_contains_officer(*floor, officer)) level_check_places(*floor);
    }
    stats_add("officers_dismissed");
    save();
    _log("officer_destroy: completely removed officer!");
}

// Does nothing unless the officer is riding the lift. The record stays, marked and saved, and
// `officers_assign_to_levels` destroys any officer that it finds so marked.
void officer_dismiss(BunkerOfficer& officer) {
    if (lift_rider() != &officer) return;
    officer.is_dismissed = true;
    transporting_lift()->deliver_to(no_floor);
    save();
}

int officers_all_count() {
    return count_officers([](const OfficerRecord& officer) { return !officer.is_teacher() && !officer.is_newcomer(); });
}

// Unlike `officers_all_count`, this includes newcomers, and teachers whose `living_floor` is set.
int officers_all_get_countable() {
    return count_officers([](const OfficerRecord& officer) { return !officer.is_teacher() || officer.has_home(); });
}

int officer_spawn_count(OfficerArea area) {
    return count_officers([area](const OfficerRecord& officer) { return officer.area == area; });
}

int supply_officers() {
    return count_officers([](const OfficerRecord& officer) {
        return !officer.is_teacher() && officer.occupation() != OfficerOccupation::espionage;
    });
}

} // namespace garrison
