#pragma once

#include "engine/frames.h"
#include "foundation/motion/easing.h"

namespace garrison {

/// A value that swings from one end to the other and back for ever. Its owner steps it once a frame.
struct Pulse {
    double from = 1;
    double to = 1;
    int leg = frames(1);                           ///< Frames for one way.
    EasingCurve grow = EasingCurve::sine_in_out;   ///< On the way to `to`.
    EasingCurve shrink = EasingCurve::sine_in_out; ///< On the way back.
    int elapsed = 0;

    void step() { elapsed = (elapsed + 1) % (2 * leg); }
    /// Puts it back at `from`.
    void reset() { elapsed = 0; }
    double value() const {
        return elapsed < leg ? sc_easing_between_values(from, to, elapsed, leg, grow)
                             : sc_easing_between_values(to, from, elapsed - leg, leg, shrink);
    }
};

} // namespace garrison
