#pragma once

#include "engine/actor.h"
#include "foundation/motion/pulse.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// The winged shield that bears the new level. It flies in, lights its rays and then pulses.
class LevelUpEmblem final : public Actor {
public:
    LevelUpEmblem(Rect band, int level, Callback lit);

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const override;

    Rect band;
    int level;
    Callback lit;
    Tween flight;
    Tween glow{.from = 0, .to = 1, .length = frames(0.85), .curve = EasingCurve::sine_in};
    Pulse pulse{.from = 0.85, .to = 1.25, .grow = EasingCurve::bounce_out, .shrink = EasingCurve::back_in};
    double rotation = 0;
};

} // namespace garrison
