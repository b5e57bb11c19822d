#pragma once

#include "platform/saves/memory_saves.h"

#include <stdexcept>

// What has to hold in the running game, whatever the player does. Each check throws a BrokenInvariant.

namespace garrison {

struct BrokenInvariant : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Balances and stock, officers and floors, modal panels, and the number of actors. Call it between frames.
void check_invariants();

/// A commit that holds a payment also holds what it bought.
void check_commit(const SaveSet& before, const SaveSet& after);

/// Finds states that have to pass by themselves, or with a few taps, and do not.
class StallWatch {
public:
    /// Call it after every move, with a count of frames that runs on through restarts.
    void check(int frame);

private:
    std::map<std::string_view, int> since;
};

} // namespace garrison
