#pragma once

#include "floors/unlocks.h"

namespace garrison {

/// Raises the player's level by one, opens what comes with it and asks for the level-up screen.
void promote_player();

/// The coins that reaching the level pays; 0 for a level that the table lacks.
int level_up_get_coins(int level);

/// What the level-up screen has to show.
struct Promotion {
    std::vector<UnlockedItem> unlocked{};
    bool is_new = false; ///< False when the current level has been shown before.
};

/// Marks the levels gained as shown. If there were any, the current level's reward is held for the screen to pay.
Promotion level_up_take_promotion();

} // namespace garrison
