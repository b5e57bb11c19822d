/*
 * Turns finger positions into movement per frame, with a decaying glide after release, which
 * `Scroller` applies to a clamped offset.
 */
#include "foundation/motion/drag.h"

#include "engine/input.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double slowest_glide = 1;

} // namespace

double InertialDrag::step(bool may_start) {
    const Vec2 finger = input().display_position();
    const double position = axis == Axis::horizontal ? finger.x : finger.y;
    if (input().pressed() && may_start) {
        held = true;
        start = position;
        movement = 0;
    } else if (held && input().held()) {
        movement = position - last;
    } else if (held) {
        // A lifting finger slips, so the glide keeps the speed of the frame before.
        held = false;
    } else {
        movement *= glide;
        if (std::abs(movement) < slowest_glide) movement = 0;
    }
    last = position;
    return movement;
}

void InertialDrag::stop() {
    held = false;
    movement = 0;
}

double InertialDrag::travel() const { return held ? std::abs(last - start) : 0; }

double Scroller::step(double overhang, bool may_start) {
    const double before = offset;
    // Dragging downward lowers the offset: at 30, a movement of 50 asks for -20, is held at 0, and
    // 30 is returned.
    const double wanted = offset - drag.step(may_start);
    offset = std::clamp(wanted, 0.0, std::max(overhang, 0.0));
    // At an end only a glide is stopped; a finger still holding can drag back at once.
    if (offset != wanted && !drag.dragging()) drag.stop();
    return before - offset;
}

} // namespace garrison
