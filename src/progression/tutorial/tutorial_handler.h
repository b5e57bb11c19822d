#pragma once

#include "engine/actor.h"
#include "foundation/vocabulary/tutorial_step.h"

namespace garrison {

/// Drives the main tutorial, and exists from loading until it is finished. Its state is the stored step.
class TutorialHandler final : public Actor {
public:
    TutorialHandler();

    /// Moves on from the step that is shown, so two calls in one frame count as one.
    void advance(int skipped_steps);
    /// Play is about to be interrupted. A battle goes on after its pause; everything else starts again in the bunker.
    void interrupt();

private:
    void on_step() override;
    void on_game_end() override { rewind(); }

    void change_to(TutorialStep step);
    void rewind();
    void set_up();
    void finish();
    void log_request();

    /// The stored step is only a guess until the bunker shows what the player has already done.
    bool resuming = true;
    Alarm setting_up{this, &TutorialHandler::set_up};
    Alarm logging{this, &TutorialHandler::log_request};
};

} // namespace garrison
