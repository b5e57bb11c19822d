#pragma once

#include "engine/geometry.h"

namespace garrison {

class Actor;

/// Moves the main tutorial on to its next step. Nothing while it does not run.
void tutorial_trigger();
void tutorial_trigger_skip(int skipped_steps);
/// Moves a running introduction on.
void tutorial_trigger_in_between(int skipped_steps = 0);
/// The running introduction's step, from 1.
int tutorial_intro_step();
/// Goes back to the first step of the current phase, since play is being interrupted.
void tutorial_rewind();
/// Explains the lobby.
void tutorial_lobby();
/// Shows a hand that follows the target.
void tutorial_point_at(Actor& target, Vec2 offset = {});
void tutorial_remove_hands();
/// The battle's hint at the centre tower: a guide that ignores taps, and a hand on the alien.
void tutorial_show_rockets_hint(bool guide_on_left, double guide_y, Vec2 alien);
/// The battle's hint at the grade picker: a guide that ignores taps, and a hand on the button if there is one.
void tutorial_show_units_hint(double guide_y, Actor* button);
/// Removes all guides and hands.
void tutorial_remove_guides();

/// The tutorial and the introductions, as the controls that they point at see them.
class TutorialPort {
public:
    virtual ~TutorialPort() = default;

    virtual void tutorial_trigger() {}
    virtual void tutorial_trigger_skip(int /*skipped_steps*/) {}
    virtual void tutorial_trigger_in_between(int /*skipped_steps*/) {}
    virtual int tutorial_intro_step() const { return 0; }
    virtual void tutorial_rewind() {}
    virtual void tutorial_lobby() {}
    virtual void tutorial_point_at(Actor& /*target*/, Vec2 /*offset*/) {}
    virtual void tutorial_remove_hands() {}
    virtual void tutorial_show_rockets_hint(bool /*guide_on_left*/, double /*guide_y*/, Vec2 /*alien*/) {}
    virtual void tutorial_show_units_hint(double /*guide_y*/, Actor* /*button*/) {}
    virtual void tutorial_remove_guides() {}
};

} // namespace garrison
