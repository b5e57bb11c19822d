#pragma once

#include "engine/actor.h"
#include "engine/date_time.h"
#include "officers/officer_kind.h"

#include <string>
#include <vector>

namespace garrison {

// Each kind of work floor has a timer that brings its officers, from the day its first floor is built.

/// The next officer that a timer brings.
struct Arrival {
    OfficerArea area;
    DateTime due;
};

/// The timer's name in the saves, such as "production_tank".
std::string arrival_timer_id(OfficerArea area);

/// Starts the timer of a kind of floor, unless it has none or runs already. Its first officer is due at once.
void arrival_timer_enable(BuildingIdentifier floor);

/// At most `count` arrivals, one for each running timer, the earliest first.
std::vector<Arrival> officer_get_spawned(int count);

/// The seconds until the nth officer of one area arrives.
double officer_spawn_time(int n);

/// Watches the timers on the bunker screen and lets one officer in at a time.
class BunkerSpawnManager final : public Actor {
public:
    BunkerSpawnManager();

    /// Nothing during the tutorial.
    const std::optional<Arrival>& next_arrival() const { return next; }
    /// The share of its waiting time that is left.
    double share_remaining() const;

private:
    void on_key(Key key) override;
    void check();
    void try_arrival();

    std::optional<Arrival> next;
    double next_officer_seconds = 0;
    Alarm check_timer{this, &BunkerSpawnManager::check};
    Alarm attempt{this, &BunkerSpawnManager::try_arrival};
};

} // namespace garrison
