#pragma once

namespace garrison {

/// Marks an actor that lies over the bunker and shields the floors beneath its `box` from presses.
class HudOverlay {
public:
    virtual ~HudOverlay() = default;
};

/// Whether the pointer is over a visible HudOverlay.
bool ui_hit_element();

} // namespace garrison
