#pragma once

#include "dev/headless_game.h"

#include <set>

namespace garrison {

class WatchedSaves;

/// What is wrong with the files before the monkey starts.
enum class Spoiled { nothing, saves, tables };

/// What the monkey has got to see.
struct Sights {
    std::map<std::string, int> frames_by_place; ///< Screens and dialogs.
    std::set<std::string> actor_types;
    std::size_t most_actors = 0;
    int frames = 0;
};

/// One game for the monkey. The seed alone decides the device, the language, how far the game has come and every move.
struct Outing {
    std::uint64_t seed = 1;
    int frames = 0;
    Spoiled spoiled = Spoiled::nothing;
    std::optional<std::string> fault_picture{}; ///< Where the display is written when there is a fault.

    /// Plays until the frames are used up or something is wrong, and says what.
    std::optional<std::string> play(HeadlessOptions options, Sights& sights) const;
};

/// Puts a game that has not run a frame on saves that can be watched.
WatchedSaves& watch_saves(HeadlessGame& player);

/// Leaves a new game as it is, or stages it at some point between the tutorial's end and the last mission.
void stage_at_random(HeadlessGame& player, Random& random);

} // namespace garrison
