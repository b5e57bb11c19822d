#pragma once

#include "foundation/buttons/btn_plate.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// The result's continue button. It is hidden until it is told to pop in, and works once it has.
class BtnResult final : public BtnPlate {
public:
    BtnResult(Vec2 position, Callback action);

    void pop_in() { visible = true; }
    bool is_ready() const { return !growth.running(); }

private:
    bool press_rule(bool family_allows) const override { return family_allows && is_ready(); }
    void on_step() override;

    Tween growth{.to = 1, .length = frames(0.75), .curve = EasingCurve::back_in_out};
};

} // namespace garrison
