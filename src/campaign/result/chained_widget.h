#pragma once

#include "engine/actor.h"

namespace garrison {

/// A widget that stays hidden until it is started, and that starts the next one when its own animation ends.
class ChainedWidget : public Actor {
public:
    void start() { visible = true; }

    Callback to_trigger;

protected:
    ChainedWidget(Vec2 position, const Sprite& sprite) : Actor(position, sprite) { visible = false; }

    /// Moves its animation on by one frame.
    virtual void advance() = 0;

private:
    void on_step() final {
        if (visible) advance();
    }
};

} // namespace garrison
