#pragma once

#include "foundation/buttons/button.h"
#include "foundation/buttons/hud_overlay.h"
#include "foundation/motion/pulse.h"

namespace garrison {

/// The shortcut to the quests or the achievements. It shows while there is something to collect.
class BunkerUiQa final : public Btn, public HudOverlay {
public:
    BunkerUiQa();

    /// Looks for rewards and takes its place left of the navigation bar and the next officer.
    void update_qa_button(const Actor& navigation_bar);

private:
    void on_click() override;
    void on_step() override { wobble.step(); }
    void draw_button(Canvas& canvas) const override;

    bool solved_quest = false;
    Pulse wobble{
        .from = 0.8, .to = 1, .leg = frames(1.25), .grow = EasingCurve::elastic_out, .shrink = EasingCurve::elastic_in};
};

} // namespace garrison
