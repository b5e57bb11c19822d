#pragma once

/// The depths of what lies over a screen's content, which stands at about 0. Lesser depths are in front, and
/// whatever is drawn in the draw-end pass covers everything that is not.
namespace garrison::layer {

inline constexpr int header = -50;   ///< Rows scroll under it; its buttons are just in front of it.
inline constexpr int hud = -1000;    ///< The status bar and the overlays of the bunker.
inline constexpr int flying = -1010; ///< Gains and rewards on their way to the status bar.
inline constexpr int modal = -2000;
inline constexpr int speaker = -3000;
inline constexpr int edges = -4000;

} // namespace garrison::layer
