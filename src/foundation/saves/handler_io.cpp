/*
 * Fills the store when the actor is made and, at the end of a screen or the game, notes the time
 * and asks for a save.
 */
#include "foundation/saves/handler_io.h"

#include "foundation/game.h"
#include "foundation/globals.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/defaults.h"
#include "foundation/saves/io.h"
#include "foundation/saves/save_store.h"

#include <algorithm>

namespace garrison {

HandlerIo::HandlerIo() {
    persistent = true;
    load();
}

void HandlerIo::load() {
    game().save_store->load();
    // Must follow the load, or the defaults would be refused.
    load_default();
}

void HandlerIo::save_with_end_time() {
    io_set(Section::time, "end", now());
    save();
}

void HandlerIo::on_game_end() {
    if (const std::optional<DateTime> start = globals().time_start) {
        // A clock set back gives a negative span, which counts as 0.
        achievement_add(AchievementType::game_time, std::max(0.0, minutes_between(*start, now())));
    }
    save_with_end_time();
}

} // namespace garrison
