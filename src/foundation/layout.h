#pragma once

#include "engine/colour.h"
#include "engine/runtime.h"

namespace garrison {

/// The spacing unit of every screen.
inline constexpr double padding = 8;

/// The game's content stands in a column of this width, centred on the display.
inline constexpr double column_width = 720;
inline double column_left() { return (screen_width() - column_width) / 2; }
inline double column_right() { return column_left() + column_width; }

/// The middle of the display on the scrolled screen.
inline Vec2 view_centre() { return screen_centre() + Vec2{0, view_top()}; }

inline constexpr Colour col_green{68, 224, 101};     ///< Solved marks and highlights.
inline constexpr Colour colour_muted{169, 194, 217}; ///< Captions and other minor texts.
inline constexpr Colour colour_gold{255, 210, 74};   ///< Headings and rewards.
inline constexpr Colour colour_map_green{103, 204, 81};
inline constexpr Colour colour_map_red{232, 69, 56};
inline constexpr Colour colour_map_unavailable{66, 66, 66};
inline constexpr Colour colour_shop{0, 92, 118};
inline constexpr Colour colour_blue{76, 195, 240};   ///< The player's side, and research reached.
inline constexpr Colour colour_alien{196, 124, 245}; ///< The aliens' side.

/// What cannot be used now is drawn at this opacity.
inline constexpr double unavailable_alpha = 0.5;
/// The opacity of the black that lies over something while it is pressed.
inline constexpr double pressed_shade = 0.3;

} // namespace garrison
