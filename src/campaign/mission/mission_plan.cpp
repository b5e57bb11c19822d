/*
 * Holds the chosen wave sizes and tower rockets and measures them against what is in storage. The
 * can_step methods tell whether a step would change anything, step carries it out, and loadout
 * turns wave sizes into unit totals for the battle.
 */
#include "campaign/mission/mission_plan.h"

#include "campaign/battle/battle_tables.h"
#include "campaign/mission/strength_estimate.h"
#include "floors/storage.h"
#include "foundation/globals.h"

#include <algorithm>

namespace garrison {

// Clamped because a test build may plan more than is stored: a wave of 3 takes 9, which with 4 in
// storage would give -5.
int MissionPlan::units_left(UnitName unit) const {
    return std::max(0, level_get_storage_count_sub(unit) - units_taken(unit));
}

bool MissionPlan::has_units() const {
    return std::ranges::any_of(wave_sizes.values, [](int size) { return size > 0; });
}

bool MissionPlan::can_step(UnitName unit, StepDirection direction) const {
    if (direction == StepDirection::left) return wave_size(unit) > 0;
    // The whole square must be in storage: going from 2 to 3 needs 9 units.
    const int larger = wave_size(unit) + 1;
    return globals().test_build || larger * larger <= level_get_storage_count_sub(unit);
}

void MissionPlan::step(UnitName unit, StepDirection direction) {
    if (can_step(unit, direction)) wave_sizes[unit] += direction == StepDirection::left ? -1 : 1;
}

std::optional<double> MissionPlan::win_factor(UnitName unit) const {
    if (wave_size(unit) == 0) return std::nullopt;
    const auto weight = balancing_get_weight_factor(unit, units_taken(unit), aliens_per_wave(mission_id));
    return weight ? std::optional(1 - *weight) : std::nullopt;
}

bool MissionPlan::can_step(TowerSlot tower, StepDirection direction) const {
    // The search returns the current rocket when there is no better one, so an equal result means
    // no step.
    return mission_rocket_get_next(rocket(tower), direction) != rocket(tower);
}

void MissionPlan::step(TowerSlot tower, StepDirection direction) {
    rockets[tower] = mission_rocket_get_next(rocket(tower), direction);
}

MissionLoadout MissionPlan::loadout() const {
    MissionLoadout taken{.rockets = rockets};
    for (const UnitName unit : every<UnitName>) taken.units[unit] = units_taken(unit);
    return taken;
}

// Rockets on all towers count as taken: with 2 stored and 2 assigned, none is free.
bool MissionPlan::mission_rocket_is_available(UnitName rocket) const {
    return level_get_storage_count_sub(rocket) > std::ranges::count(rockets.values, Rocket(rocket));
}

MissionPlan::Rocket MissionPlan::mission_rocket_get_next(Rocket current, StepDirection direction) const {
    const int stride = direction == StepDirection::left ? -1 : 1;
    // An empty tower counts as grade 0, so right starts at grade 1 and left finds nothing. Grades
    // with no free rocket are skipped: left from 3 with 2 used up gives 1.
    for (int grade = (current ? grade_of(*current) : 0) + stride; grade >= 1 && grade <= grade_count; grade += stride) {
        const UnitName candidate = unit_of(UnitType::rocket, grade);
        if (mission_rocket_is_available(candidate)) return candidate;
    }
    return direction == StepDirection::left ? std::nullopt : current;
}

} // namespace garrison
