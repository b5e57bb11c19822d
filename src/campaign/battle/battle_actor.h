#pragma once

#include "engine/world.h"
#include "foundation/globals.h"

namespace garrison {

/// A part of the battle itself, as opposed to its controls: scenery, over which units pass. It stands still while the
/// battle does, and waits unseen while the player visits the shop.
class BattleActor : public Actor {
protected:
    BattleActor() { scenery = true; }
    explicit BattleActor(Vec2 position) : Actor(position) { scenery = true; }
    BattleActor(Vec2 position, const Sprite& sprite) : Actor(position, sprite) { scenery = true; }

    /// One frame of a running battle.
    virtual void on_battle_step() {}

    void on_step() override {
        if (globals().game_running) on_battle_step();
    }
};

/// A timer that its owner steps, so that it needs no telling when the battle pauses.
class Countdown {
public:
    Countdown() = default;
    explicit Countdown(int frames) { start(frames); }

    void start(int frames) { left = length = frames < 1 ? 1 : frames; }
    /// True in the one frame in which it runs out.
    bool step() { return left > 0 && --left == 0; }

    bool running() const { return left > 0; }
    int remaining() const { return left; }
    int duration() const { return length; }
    /// Falls from 1 to 0.
    double share_left() const { return static_cast<double>(left) / length; }

private:
    int left = 0;
    int length = 1;
};

} // namespace garrison
