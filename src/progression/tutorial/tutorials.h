#pragma once

#include "foundation/ports/tutorial_port.h"

namespace garrison {

/// Starts the introductions' driver, and the main tutorial's unless that has been played.
void create_tutorial_handlers();

/// Answers the controls' calls for the main tutorial, the introductions and the hints.
class Tutorials final : public TutorialPort {
public:
    void tutorial_trigger() override { tutorial_trigger_skip(0); }
    void tutorial_trigger_skip(int skipped_steps) override;
    void tutorial_trigger_in_between(int skipped_steps) override;
    int tutorial_intro_step() const override;
    void tutorial_rewind() override;
    void tutorial_lobby() override;
    void tutorial_point_at(Actor& target, Vec2 offset) override;
    void tutorial_remove_hands() override;
    void tutorial_show_rockets_hint(bool guide_on_left, double guide_y, Vec2 alien) override;
    void tutorial_show_units_hint(double guide_y, Actor* button) override;
    void tutorial_remove_guides() override;
};

} // namespace garrison
