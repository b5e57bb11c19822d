#pragma once

#include <span>

namespace garrison {

using SetUpStep = void (*)();

/// What builds the bunker screen, in its order.
std::span<const SetUpStep> set_up_steps();

// The steps that read the two save files. Writing either file before its step is over would empty it.
inline constexpr int officers_step = 3;
inline constexpr int floors_step = 4;

} // namespace garrison
