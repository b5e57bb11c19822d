#pragma once

#include "platform/headless/headless_platform.h"

#include <cstdint>

namespace garrison {

/// Stages battles from all over the campaign, each with one thing changed, and prints what that does to the outcome.
/// Unlike the scripted player it hands itself its army. False when a target is missed.
bool run_trials(const HeadlessOptions& options, std::uint64_t seed);

} // namespace garrison
