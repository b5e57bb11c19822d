#pragma once

#include "engine/actor.h"
#include "foundation/motion/tween.h"
#include "foundation/ports/bunker_port.h"

namespace garrison {

/// An icon of a reward. It scatters from where that was earned and then flies into its counter in the status bar.
class UiRewardItem final : public Actor {
public:
    UiRewardItem(Vec2 position, RewardKind type, double seconds_per_leg);

private:
    void on_end_step() override;
    void on_draw(Canvas& /*canvas*/) const override {}
    void on_draw_end(Canvas& canvas) const override { Actor::on_draw(canvas); }

    RewardKind type;
    PointTween leg;
    bool second = false;
    double full_scale;
};

} // namespace garrison
