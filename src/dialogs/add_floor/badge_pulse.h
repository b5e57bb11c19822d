#pragma once

#include "foundation/motion/pulse.h"

namespace garrison {

/// The scale of the badge on what has just been unlocked.
inline constexpr Pulse badge_pulse{
    .from = 0.8, .to = 1, .leg = frames(0.75), .grow = EasingCurve::elastic_out, .shrink = EasingCurve::elastic_in};

} // namespace garrison
