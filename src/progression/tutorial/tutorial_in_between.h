#pragma once

#include "engine/actor.h"

namespace garrison {

/// Introduces rockets on the troops screen once the first one has been harvested. It lives for the whole run.
class TutorialInBetween final : public Actor {
public:
    enum class Step { none, open_tab, explain, finish };

    TutorialInBetween();

    void advance(int skipped_steps);
    Step step() const { return tutorial_step; }

private:
    void on_step() override;
    /// An interrupted introduction starts afresh at the next visit.
    void on_screen_end() override { stop(); }

    bool set_up();
    void stop();

    Step tutorial_step = Step::none;
    bool performed_step = false;
};

} // namespace garrison
