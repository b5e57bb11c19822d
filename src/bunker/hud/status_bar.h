#pragma once

#include "foundation/buttons/hud_overlay.h"
#include "foundation/motion/pulse.h"
#include "foundation/vocabulary/resources.h"
#include "foundation/widgets/assembly.h"

namespace garrison {

/// The player's level, balances and supplies, across the top of the play column. The first visit to the bunker makes
/// it, and it serves every screen from then on: see `show_status_bar`.
class BunkerStatusBar final : public Assembly, public HudOverlay {
public:
    BunkerStatusBar();

    /// Shows or hides it at the top of the display.
    void show(bool shown);
    /// Reads the saved values again. The shown ones count up or down to them.
    void reload_status_bar();
    void wobble(SupplyResource resource);

    /// How far the experience bar is filled, from 0 to 1.
    double experience_share() const;
    /// The middle of a resource's bar, from the status bar's position.
    static Vec2 supply_bar_offset(SupplyResource resource);

private:
    /// A number that counts its way to a new value.
    struct Counter {
        double target = 0;
        double shown = 0;
    };

    void on_screen_start() override { show(visible); }
    void on_pointer_pressed() override;
    void on_release_anywhere() override;
    void on_step() override;
    void on_draw(Canvas& /*canvas*/) const override {}
    void on_draw_end(Canvas& canvas) const override;

    Rect level_display() const;
    void draw_level(Canvas& canvas) const;
    void draw_supplies(Canvas& canvas) const;

    int level = 1;
    Counter coins;
    Counter premium;
    Counter xp;
    double xp_old_level = 0;
    double xp_next_level = 0;
    bool pressed_info = false;
    std::optional<SupplyResource> wobbling;
    Pulse wobble_scale{
        .from = 1, .to = 2, .leg = frames(0.625), .grow = EasingCurve::cubic_out, .shrink = EasingCurve::cubic_in};
};

} // namespace garrison
