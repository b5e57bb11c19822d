#pragma once

namespace garrison {

/// What lies over what on the map screen. All of it stays behind the header.
namespace map_depth {
inline constexpr int land = -1;
inline constexpr int topmost_area = -2; ///< Areas further down come further to the front.
inline constexpr int lines = -40;
inline constexpr int explosion = -41;
inline constexpr int figure = -42;
inline constexpr int names = -44; ///< In front of both figures: the soldier walks off one depth in front.
} // namespace map_depth

} // namespace garrison
