#pragma once

#include "engine/actor.h"
#include "foundation/motion/pulse.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// Which way the finger points, in degrees. The rest of the hand lies on the opposite side.
namespace pointing {

inline constexpr double up = 0;
inline constexpr double up_left = 11.25;
inline constexpr double left = 90;
inline constexpr double down_left = 120;
inline constexpr double down = 180;
inline constexpr double right = 270;
inline constexpr double up_right = 340;

} // namespace pointing

/// The hand that shows the player what to do. Its position is its fingertip.
class TutorialHand : public Actor {
protected:
    TutorialHand(Vec2 fingertip, double direction);

private:
    void on_press_anywhere() override;
    void on_draw(Canvas& /*canvas*/) const final {}
    void on_draw_end(Canvas& canvas) const final { Actor::on_draw(canvas); }
};

/// Pulses on what is to be tapped.
class PointingHand final : public TutorialHand {
public:
    explicit PointingHand(Vec2 fingertip, double direction = pointing::up_left);
    /// Follows the target for as long as that exists.
    PointingHand(Actor& target, Vec2 offset, double direction = pointing::up_left);

    const Ref<Actor> parent;

private:
    void on_end_step() override;

    Vec2 offset;
    Pulse pulse{.from = 1,
                .to = 0.8,
                .leg = frames(0.75),
                .grow = EasingCurve::quad_in_out,
                .shrink = EasingCurve::quad_in_out};
};

/// Shows a drag again and again, lifting off the screen for the way back. Both ends are points of the display.
class DraggingHand final : public TutorialHand {
public:
    DraggingHand(Vec2 source, Vec2 dest);

    const Vec2 source;
    const Vec2 dest;

private:
    enum class Leg { stroke, lifting, lowering };

    void on_end_step() override;
    void start(Leg next);

    Leg leg = Leg::stroke;
    PointTween way;
    Tween size;
};

/// Puts a hand on the middle of a control.
PointingHand& point_at(Actor& control, double direction = pointing::up_left);

} // namespace garrison
