#pragma once

#include "foundation/buttons/button.h"
#include "foundation/motion/pulse.h"

namespace garrison {

/// A button under the map. It pulses while a reward waits behind it.
class BtnMap final : public Btn {
public:
    enum class Command { settings, quests, achievements };

    static constexpr Vec2 size{212, 144};

    BtnMap(Vec2 position, Command cmd);

    Rect art_box() const override { return Rect::centred(position(), size.x, size.y); }

    const Command cmd;

private:
    void on_click() override;
    void on_step() override;
    void draw_button(Canvas& canvas) const override;

    const bool reward_waits;
    Pulse sscale{.to = 1.075, .grow = EasingCurve::elastic_in, .shrink = EasingCurve::elastic_out};
};

} // namespace garrison
