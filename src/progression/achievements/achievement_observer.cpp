/*
 * Adds up playing time in stretches that start at `globals().time_start`, and saves each stretch
 * when the system pauses the game.
 */
#include "progression/achievements/achievement_observer.h"

#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "progression/achievements/achievements.h"

#include <utility>

namespace garrison {
namespace {

void count_time_played() {
    // Emptying the start makes further paused steps do nothing, so no stretch counts twice.
    const std::optional<DateTime> start = std::exchange(globals().time_start, std::nullopt);
    if (!start) return;
    // A clock set back would give negative minutes; they count as 0.
    achievement_count(AchievementType::game_time, std::max(minutes_between(*start, now()), 0.0));
    save();
}

} // namespace

AchievementObserver::AchievementObserver() {
    persistent = true;
    globals().time_start = now();
}

void AchievementObserver::on_begin_step() {
    if (input().system_paused()) {
        count_time_played();
    } else if (!globals().time_start) {
        globals().time_start = now();
    }
}

} // namespace garrison
