#pragma once

#include "campaign/battle/fight_start.h"

#include <optional>

namespace garrison {

enum class StepDirection { left, right };

/// What the player means to take into a mission. It never asks for more than is in storage, and takes nothing out.
class MissionPlan {
public:
    using Rocket = std::optional<UnitName>;

    explicit MissionPlan(int mission_id) : mission_id(mission_id) {}

    int wave_size(UnitName unit) const { return wave_sizes[unit]; }
    /// Waves of n units take n x n out of storage.
    int units_taken(UnitName unit) const { return wave_size(unit) * wave_size(unit); }
    int units_left(UnitName unit) const;
    bool has_units() const;
    /// Left is a smaller wave, right a larger one.
    bool can_step(UnitName unit, StepDirection direction) const;
    void step(UnitName unit, StepDirection direction);
    /// The chances with this unit, 1 at best. None while none of it is taken or when the tables give no answer.
    std::optional<double> win_factor(UnitName unit) const;

    Rocket rocket(TowerSlot tower) const { return rockets[tower]; }
    /// Right is the next better rocket that is still free, left the next lesser one or none.
    bool can_step(TowerSlot tower, StepDirection direction) const;
    void step(TowerSlot tower, StepDirection direction);

    MissionLoadout loadout() const;

    const int mission_id;

private:
    bool mission_rocket_is_available(UnitName rocket) const;
    Rocket mission_rocket_get_next(Rocket current, StepDirection direction) const;

    SpawnTable wave_sizes;
    RocketLoadout rockets;
};

} // namespace garrison
