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

/// With less to spare than this, two waves only wear each other down.
constexpr double safety_margin = 1.05;

/// How many aliens one unit is worth.
double edge_of(UnitName unit) {
    const UnitCombatProperties own = balancing_get_unit_properties(unit);
    const UnitCombatProperties alien = balancing_get_alien_properties(unit);
    return std::sqrt(own.health * own.damage / (alien.health * alien.damage));
}

} // namespace

int missions_won() { return io_int(Section::user, "areas_conquered"); }

std::optional<int> next_mission() {
    const MapRegion region = current_region();
    const MapTransitionTable transitions = map_transitions(region);
    const ConqueredSet conquered = conquered_areas(region);
    std::optional<int> easiest;
    for (const MapArea& area : region_areas(region)) {
        if (map_area_state(region, transitions, conquered, area.index) != MapAreaState::available) continue;
        if (!easiest || area.mission_id < easiest) easiest = area.mission_id;
    }
    return easiest;
}

std::vector<UnitType> open_lanes() {
    std::vector<UnitType> lanes;
    std::ranges::copy_if(lane_unit_types, std::back_inserter(lanes),
                         [](UnitType type) { return unit_enabled(unit_of(type, 1)); });
    return lanes;
}

UnitName current_unit(UnitType type, const CampaignOptions& options) {
    int grade = options.uses(Aid::grades) ? grade_count : 1;
    while (grade > 1 && !unit_enabled(unit_of(type, grade))) --grade;
    return unit_of(type, grade);
}

int fitting_wave(UnitName unit, int mission) {
    return static_cast<int>(std::ceil(safety_margin * aliens_per_wave(mission) / edge_of(unit)));
}

} // namespace garrison
