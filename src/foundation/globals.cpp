/*
 * Reaches the current run's shared state and keeps the count of open panels through ModalHold.
 */
#include "foundation/globals.h"

#include "foundation/game.h"

#include <utility>

namespace garrison {

GameGlobals& globals() { return *game().globals; }

bool popup_open() { return globals().popup > 0; }

bool tutorial_awaits(TutorialStep step) { return globals().tutorial_step_enabled && globals().tutorial_step == step; }

bool debug_keys() { return platform().device.debug_keys; }

ModalHold::ModalHold() { ++globals().popup; }

void ModalHold::release() {
    // The exchange lets only the first release count: on_destroy followed by the destructor lowers
    // popup by one, not two.
    if (std::exchange(held, false)) --globals().popup;
}

} // namespace garrison
