#pragma once

#include "support/game_test.h"

namespace garrison {

/// A loaded game on an empty screen, ready for the widgets that a test's own members create.
class BlankScreenTest : public GameTest {
protected:
    BlankScreenTest() { start_blank(Screen::map); }
};

} // namespace garrison
