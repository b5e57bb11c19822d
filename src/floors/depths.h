#pragma once

namespace garrison {

/// The layers of the floors view, from back to front.
namespace floor_depth {
inline constexpr int floor = 10;
inline constexpr int lift = 0;
inline constexpr int officer = -10;
inline constexpr int teacher = -11;
inline constexpr int label = -15; ///< The officers' name labels, over every officer.
inline constexpr int button = -20;
} // namespace floor_depth

} // namespace garrison
