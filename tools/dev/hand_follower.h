#pragma once

#include "foundation/vocabulary/tutorial_step.h"

#include <functional>

namespace garrison {

class HeadlessGame;

/// Makes the one move that a guide, a hand or the tutorial's battle asks for, or else lets a frame pass.
/// This also serves the introductions and the battle's hints.
void follow_hand(HeadlessGame& player);

/// Plays the main tutorial from wherever it stands, the welcome screen included, until it waits for the player at
/// `goal` or later. `on_step` sees every step on the way once, with its guide and hand in place.
/// False when the tutorial got stuck.
bool play_tutorial(HeadlessGame& player, TutorialStep goal = TutorialStep::finish,
                   const std::function<void(TutorialStep)>& on_step = {});

} // namespace garrison
