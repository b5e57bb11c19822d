#pragma once

#include "dev/headless_game.h"

// Games that are well under way, made without playing them: for the monkey, the screenshots and the benchmark.

namespace garrison {

/// How far a staged game has come. The defaults are a late game.
struct Staging {
    int level = 60;
    /// With the lobby. One of each kind that the level allows comes first, then homes for all, then further copies.
    int floors = 30;
    /// Without the teachers. All are housed, as far as the beds go, and work where there is room.
    int officers = 80;
    bool homes_first = false; ///< Beds for all come before one floor of each kind.
    int conquests = 30;       ///< The missions up to this one are won.
    int coins = 500'000;
    int premium = 500;
    int units = 36;   ///< In storage, of each grade of each unit and rocket.
    int boosters = 3; ///< Of each grade of each kind.
    /// The one-time explanations and introductions count as seen.
    bool explained = true;
};

/// Turns a game that has just been made, on empty saves, into that one, and leaves it on the bunker screen, saved.
/// Its work slots are idle, running and ready in turn, rent waits, and the last floor is under construction.
void stage_game(HeadlessGame& player, const Staging& staging = {});

/// Takes a game that has just been made or restarted through the welcome screen to the bunker, fully set up.
/// False when it does not get there.
bool enter_bunker(HeadlessGame& player);

/// Goes from the bunker into a mission's battle with waves of up to `wave_size` of every stored unit and a rocket in
/// every tower. The battle's first frame has run.
void stage_battle(HeadlessGame& player, int mission_id, int wave_size = 3);

} // namespace garrison
