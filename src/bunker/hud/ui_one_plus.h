#pragma once

#include "engine/actor.h"
#include "foundation/motion/tween.h"
#include "foundation/ports/bunker_port.h"

namespace garrison {

/// The "+1" and the picture of a harvest. It fades as it rises, or as it flies to its supply bar.
class UiOnePlus final : public Actor {
public:
    UiOnePlus(Vec2 position, const Gain& gain);

    /// Has it fly there in so many frames, instead of rising.
    void fly_to(SupplyResource supply_bar, int steps);

private:
    void on_end_step() override;
    void on_draw_end(Canvas& canvas) const override;

    Gain gain;
    std::optional<SupplyResource> destination;
    PointTween flight;
};

} // namespace garrison
