#pragma once

#include "engine/actor.h"
#include "foundation/motion/pulse.h"

namespace garrison {

/// Watches on every screen for the phone's system pausing the game, and is the welcome screen's tap-to-start sign.
class OsObserver final : public Actor {
public:
    explicit OsObserver(Vec2 position);

private:
    void on_begin_step() override;
    void on_pointer_pressed() override;
    void on_release_anywhere() override;
    void on_step() override;
    void on_screen_start() override { update_visibility(); }
    void on_draw(Canvas& canvas) const override;

    void handle_system_pause();
    void start_playing();
    void update_visibility();

    bool was_paused = false; ///< From a system pause until the player is seen to be back.
    bool owes_sound = false; ///< It paused the sound on a screen where no tap on the sign will bring it back.
    bool pressed = false;
    Pulse pulse{.from = 0.975,
                .to = 1.025,
                .leg = frames(0.75),
                .grow = EasingCurve::quad_in_out,
                .shrink = EasingCurve::quad_in_out};
};

} // namespace garrison
