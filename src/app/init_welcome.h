#pragma once

#include "app/loading_steps.h"
#include "engine/actor.h"

namespace garrison {

/// The title screen. At the start of a run it loads the game behind a progress bar; later it is the pause screen.
class InitWelcome final : public Actor {
public:
    InitWelcome();

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const override;

    void load();
    void finish_loading();
    Vec2 bar_centre() const;

    LoadingStep load_step = LoadingStep::language;
    bool step_started = false;
    double load_start = 0; ///< In running milliseconds.
    double d_progress = 0; ///< How full the bar is shown.
    Alarm loading{this, &InitWelcome::load};
};

} // namespace garrison
