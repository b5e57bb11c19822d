#pragma once

#include "engine/frames.h"
#include "engine/geometry.h"
#include "foundation/motion/easing.h"

#include <algorithm>

namespace garrison {

/// A value on its way from one end to the other. Its owner steps it once a frame; assigning a new one starts afresh.
/// `Tween fade{.from = 1, .to = 0, .length = frames(0.4), .curve = EasingCurve::sine_in};`
template <class T>
struct BasicTween {
    T from{};
    T to{};
    int length = 0; ///< Frames. Without any it rests at `to`.
    EasingCurve curve = EasingCurve::linear;
    int delay = 0; ///< Frames that it waits at `from`.
    int elapsed = 0;

    /// True in the one frame in which it arrives.
    bool step() {
        if (!running()) return false;
        ++elapsed;
        return !running();
    }

    /// Also true while it waits.
    bool running() const { return elapsed < delay + length; }
    /// The share of its time that has passed.
    double progress() const {
        if (!running()) return 1;
        return elapsed <= delay ? 0 : static_cast<double>(elapsed - delay) / length;
    }
    /// The share of its way that it has come.
    double eased() const { return sc_easing(progress(), curve); }
    T value() const { return running() ? from + (to - from) * eased() : to; }
};

using Tween = BasicTween<double>;
using PointTween = BasicTween<Vec2>;

/// Moves `value` by `share` of what is left to `goal`, and onto it once it is nearer than `snap`. True when there.
inline bool approach(double& value, double goal, double share, double snap) {
    value += (goal - value) * share;
    if (std::abs(goal - value) < snap) value = goal;
    return value == goal;
}

/// Moves `value` by `speed` towards `goal`, never past it. True when there.
inline bool move_towards(double& value, double goal, double speed) {
    value = std::clamp(goal, value - speed, value + speed);
    return value == goal;
}

} // namespace garrison
