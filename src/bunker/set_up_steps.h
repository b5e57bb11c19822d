#pragma once

#include <span>

namespace garrison {

using SetUpStep = void (*)();

/// What builds the bunker screen, in its order.
std::span<const SetUpStep> set_up_steps();

/// After this many steps every saved officer and floor exists. Saving any earlier would lose some.
inline constexpr int steps_until_loaded = 2;

} // namespace garrison
