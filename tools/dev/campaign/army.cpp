/*
 * Reckons from the balancing tables and the saved conquests which mission to attack next, with
 * which units and in waves of what size. Wave sizes come from comparing the bodies that each side
 * gets for its charge, weighted by how many aliens one unit is worth.
 */
#include "dev/campaign/army.h"

#include "campaign/battle/battle_tables.h"
#include "campaign/map/conquest.h"
#include "campaign/mission/strength_estimate.h"
#include "foundation/saves/io.h"
#include "foundation/tables/unit_properties.h"

#include <algorithm>
#include <cmath>

namespace garrison {
namespace {

/// With a smaller lead than this, the two sides only wear each other down.
constexpr double lead_needed = 1.25;

/// How many aliens one unit is worth.
double edge_of(UnitName unit) {
    const UnitCombatProperties own = balancing_get_unit_properties(unit);
    const UnitCombatProperties alien = balancing_get_alien_properties(unit);
    // The root of the ratio of health times damage: a unit with twice an alien's health and twice
    // its damage has a ratio of 4 and counts as 2 aliens.
    return std::sqrt(own.health * own.damage / (alien.health * alien.damage));
}

double bodies_per_charge(const UnitCombatProperties& unit, int wave) {
    return wave / fight_emitter_child_loki_cost(unit.loki, wave);
}

} // namespace

int missions_won() { return io_int(Section::user, "areas_conquered"); }

std::optional<int> next_mission() {
    const MapRegion region = current_region();
    const MapTransitionTable transitions = map_transitions(region);
    const ConqueredSet conquered = conquered_areas(region);
    // Among the available areas the lowest mission number counts as the easiest; with none
    // available the result stays empty.
    std::optional<int> easiest;
    for (const MapArea& area : region_areas(region)) {
        if (map_area_state(region, transitions, conquered, area.index) != MapAreaState::available) continue;
        if (!easiest || area.mission_id < easiest) easiest = area.mission_id;
    }
    return easiest;
}

std::vector<UnitType> open_lanes() {
    std::vector<UnitType> lanes;
    // A lane is open once the first grade of its type is enabled.
    std::ranges::copy_if(lane_unit_types, std::back_inserter(lanes),
                         [](UnitType type) { return unit_enabled(unit_of(type, 1)); });
    return lanes;
}

UnitName current_unit(UnitType type, const CampaignOptions& options) {
    // Steps down from the top to the best enabled grade. Grade 1 is returned unchecked, also when
    // the player does without grades.
    int grade = options.uses(Aid::grades) ? grade_count : 1;
    while (grade > 1 && !unit_enabled(unit_of(type, grade))) --grade;
    return unit_of(type, grade);
}

// If the aliens get 10 bodies for a charge and a unit is worth 2 of them, 1.25 * 10 / 2 = 6.25 are
// needed, and the first wave size to reach that is returned.
int fitting_wave(UnitName unit, int mission) {
    const double aliens = bodies_per_charge(balancing_get_alien_properties(unit), aliens_per_wave(mission));
    const double needed = lead_needed * aliens / edge_of(unit);
    const UnitCombatProperties own = balancing_get_unit_properties(unit);
    int wave = 1;
    while (bodies_per_charge(own, wave) < needed) ++wave;
    return wave;
}

} // namespace garrison
