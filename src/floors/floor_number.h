#pragma once

namespace garrison {

// Floors are numbered from the top.

/// An officer on no floor, or the lift at the command centre. Saves hold this number.
inline constexpr int no_floor = -1;
inline constexpr int lobby_floor = 0;

} // namespace garrison
