#pragma once

#include "engine/actor.h"

namespace garrison {

class Pressable;

/// Turns the pointer into presses and clicks of every Pressable, oldest first, for the whole run.
/// A button that a click creates is left alone until the next frame.
class ButtonsHandler final : public Actor {
public:
    ButtonsHandler() { persistent = true; }

private:
    void on_step() override;
    void drive(Pressable& button) const;

    bool pressed_under_panel = false;
};

} // namespace garrison
