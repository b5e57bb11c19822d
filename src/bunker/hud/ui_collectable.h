#pragma once

#include "engine/actor.h"
#include "foundation/motion/pulse.h"

namespace garrison {

/// The arrows over the lift shaft that point at floors out of sight with something to collect. A tap scrolls there.
class UiCollectable final : public Actor {
public:
    UiCollectable();

    /// The floors that the arrows lead to; empty while an arrow is off.
    std::optional<int> available_up_level;
    std::optional<int> available_bottom_level;

private:
    void on_press_anywhere() override;
    void on_end_step() override;
    void on_draw_end(Canvas& canvas) const override;

    /// `direction` is -1 for the upper arrow and 1 for the lower.
    Vec2 arrow_centre(int direction) const;
    Vec2 arrow_size() const;
    void draw_arrow(Canvas& canvas, int direction) const;

    Pulse pulse{.from = 1,
                .to = 1.25,
                .leg = frames(1.5),
                .grow = EasingCurve::back_in_out,
                .shrink = EasingCurve::back_in_out};
};

} // namespace garrison
