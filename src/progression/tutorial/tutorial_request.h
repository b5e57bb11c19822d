#pragma once

#include "engine/geometry.h"

#include <optional>

namespace garrison {

/// A touch that the guide or the hand asks of the player, in points of the display.
struct TutorialRequest {
    Vec2 press;
    Vec2 release; ///< The same point for a tap.

    bool is_drag() const { return press != release; }
};

/// Nothing while the player can only watch, or is left to play alone.
std::optional<TutorialRequest> tutorial_request();

} // namespace garrison
