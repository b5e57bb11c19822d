/*
 * Keeps a timer for each officer area in the saves, as a flag and a due time, and brings officers
 * in when they are due. The manager polls the saved timers, remembers the earliest, and tries to
 * let that officer in once its time has come. Success writes a new due time for the area; a
 * refused attempt changes nothing, so a later check tries again.
 */
#include "officers/arrivals.h"

#include "engine/frames.h"
#include "engine/log.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"
#include "officers/staff.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr int listed_waits = 30; ///< Every later officer waits as long as this one.

std::string enabled_key(OfficerArea area) { return "enabled_" + arrival_timer_id(area); }
std::string due_key(OfficerArea area) { return "next_" + arrival_timer_id(area); }

double next_wait(OfficerArea area) { return officer_spawn_time(officer_spawn_count(area) + 1); }

} // namespace

std::string arrival_timer_id(OfficerArea area) {
    // Timer names are also save keys, so changing a text used here would detach the timers already
    // saved.
    switch (const OfficerOccupation occupation = occupation_of(area)) {
    case OfficerOccupation::research: return text_of(area);
    case OfficerOccupation::espionage: return text_of(occupation);
    default: return string_append(occupation, "_", area);
    }
}

void arrival_timer_enable(BuildingIdentifier floor) {
    const std::optional<OfficerArea> area = area_working_on(floor);
    // Without the flag test, another floor of the same kind would make a running timer due at
    // once.
    if (!area || io_flag(Section::time, enabled_key(*area))) return;
    io_set(Section::time, enabled_key(*area), 1);
    io_set(Section::time, due_key(*area), now());
}

std::vector<Arrival> officer_get_spawned(int count) {
    std::vector<Arrival> arrivals;
    for (const OfficerArea area : every<OfficerArea>) {
        if (work_floor_of(area) && io_flag(Section::time, enabled_key(area))) {
            arrivals.push_back({area, io_time(Section::time, due_key(area))});
        }
    }
    // Being stable, the sort leaves timers with equal due times in the order of the enumeration.
    std::ranges::stable_sort(arrivals, {}, &Arrival::due);
    if (std::ssize(arrivals) > count) arrivals.resize(count);
    return arrivals;
}

double officer_spawn_time(int n) {
    const std::vector<double>& waits = tables().base_time;
    // The first officer reads entry 0, the 30th and all later ones entry 29. An n of 0, or a table
    // too short, gives no wait.
    const int entry = std::min(n, listed_waits) - 1;
    return entry >= 0 && entry < std::ssize(waits) ? waits[entry] : 0;
}

BunkerSpawnManager::BunkerSpawnManager() { check_timer.start(frames(0.5)); }

double BunkerSpawnManager::share_remaining() const {
    if (!next) return 0;
    // With 60 seconds left of 240 this is 0.25. The divisor is at least 1, so a wait of 0 cannot
    // divide by zero, and an overdue officer gives 0.
    return std::clamp(seconds_between(now(), next->due) / std::max(1.0, next_officer_seconds), 0.0, 1.0);
}

void BunkerSpawnManager::on_key(Key key) {
    // The debug key skips the due time but not the conditions in try_arrival.
    if (key == Key::enter && debug_keys()) attempt.start();
}

void BunkerSpawnManager::check() {
    // Restarted before the early returns, or the tutorial or an empty list would end the polling.
    check_timer.start(frames(0.25));
    next.reset();
    const std::vector<Arrival> arrivals = officer_get_spawned(1);
    if (globals().tutorial || arrivals.empty()) return;
    next = arrivals.front();
    next_officer_seconds = next_wait(next->area);
    if (now() >= next->due) attempt.start();
}

void BunkerSpawnManager::try_arrival() {
    if (!next || globals().tutorial || officer_new() || officer_selected() || !level_is_lobby_empty()) return;
    officer_create_custom(next->area).arrive();
    const double wait = next_wait(next->area);
    // Counted from now instead of the old due time, so an officer held up for long does not bring
    // a string of overdue ones after it.
    io_set(Section::time, due_key(next->area), now().plus_seconds(wait));
    _log("BunkerSpawnManager: next ", arrival_timer_id(next->area), " in ", wait, " s");
    save();
}

} // namespace garrison
