#pragma once

#include <optional>

// The part of the bunker that the display shows. Only the floors around it are drawn and take taps.

namespace garrison {

/// The floor at height `y`. Where that is the gap between two floors, the one at `fallback_y`.
std::optional<int> floor_number_at(double y, double fallback_y);
/// The floor in the middle of the display.
std::optional<int> middle_floor_number();

/// Moves the display's top edge to `top`, or as near as the bunker's ends allow.
void scroll_floors_to(double top);
/// Shows the floors around the middle one and hides the others.
void levels_display();
/// Shows or hides the whole bunker: the surface, the lift, the floors, the officers and the navigation bar.
void show_bunker(bool visible);

} // namespace garrison
