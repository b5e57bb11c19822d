/*
 * Moves the tutorial's hands, which either pulse at a target or repeat a drag between two points.
 * The dragging hand cycles through three legs: `start` sets the tweens for path and size, and
 * `on_end_step` advances them and begins the next leg when the path ends.
 */
#include "progression/tutorial/tutorial_hand.h"

#include "art/icons.h"
#include "engine/runtime.h"
#include "foundation/globals.h"
#include "foundation/widgets/layers.h"

#include <utility>

namespace garrison {
namespace {

constexpr int stroke_frames = frames(1);
constexpr int half_return_frames = frames(0.5);
constexpr double lifted_scale = 1.15;

} // namespace

TutorialHand::TutorialHand(Vec2 fingertip, double direction) : Actor(fingertip, sprite::tutorial_hand) {
    angle = direction;
    depth = layer::speaker - 1;
}

void TutorialHand::on_press_anywhere() {
    // The exchange clears the flag, so the first hand to hear the press removes them all and the
    // others do nothing.
    if (std::exchange(globals().tutorial_teacher, false)) destroy_all<TutorialHand>();
}

PointingHand::PointingHand(Vec2 fingertip, double direction) : TutorialHand(fingertip, direction) {}

PointingHand::PointingHand(Actor& target, Vec2 offset, double direction)
    : TutorialHand(target.position() + offset, direction), parent(target), offset(offset) {}

void PointingHand::on_end_step() {
    // A hand built from a bare point has no parent and pulses where it is.
    if (parent) move_to(parent->position() + offset);
    pulse.step();
    scale = pulse.value();
}

DraggingHand::DraggingHand(Vec2 source, Vec2 dest)
    : TutorialHand(source + Vec2{0, view_top()}, pointing::up_left), source(source), dest(dest) {
    start(Leg::stroke);
}

void DraggingHand::start(Leg next) {
    const Vec2 middle = lerp(source, dest, 0.5);
    switch (leg = next) {
    case Leg::stroke:
        way = {.from = source, .to = dest, .length = stroke_frames, .curve = EasingCurve::cubic_in_out};
        size = {.to = 1};
        break;
    // The way back is split at the middle, where the hand is largest. It speeds up to that point
    // and slows down after it, so the two halves join smoothly.
    case Leg::lifting:
        way = {.from = dest, .to = middle, .length = half_return_frames, .curve = EasingCurve::quad_in};
        // Copies the length and curve from `way`, which must be set first, so that size and path
        // end together.
        size = {.from = 1, .to = lifted_scale, .length = way.length, .curve = way.curve};
        break;
    case Leg::lowering:
        way = {.from = middle, .to = source, .length = half_return_frames, .curve = EasingCurve::quad_out};
        size = {.from = lifted_scale, .to = 1, .length = way.length, .curve = way.curve};
        break;
    }
}

void DraggingHand::on_end_step() {
    size.step();
    if (way.step()) start(leg == Leg::stroke ? Leg::lifting : leg == Leg::lifting ? Leg::lowering : Leg::stroke);
    // The path is in display coordinates, and adding the view's top only here lets the hand follow
    // scrolling in the middle of a leg.
    move_to(way.value() + Vec2{0, view_top()});
    scale = size.value();
}

PointingHand& point_at(Actor& control, double direction) {
    // The offset leads from the control's position to the centre of its art, so the hand points
    // there even where the two differ.
    return create<PointingHand>(control, control.art_box().centre() - control.position(), direction);
}

} // namespace garrison
