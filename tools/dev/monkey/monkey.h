#pragma once

#include "dev/headless_game.h"

namespace garrison {

/// Plays at random: taps (most on real controls), drags, holds, back keys, system pauses, restarts and clock jumps.
/// The same seed makes the same moves in the same game.
class Monkey {
public:
    Monkey(HeadlessGame& player, std::uint64_t seed);

    /// Makes one move and waits a moment.
    void move();

    /// Over all restarts.
    int frames_played() const { return frames; }
    /// What it did last, for a report.
    const std::string& last_move() const { return description; }

private:
    void choose_move();
    void press_back();
    void visit_floor();
    void tap_control();
    void tap(Vec2 point, int held_frames);
    void drag();
    void interrupt();
    void restart(bool killed);
    void wait();
    double random_absence();
    Vec2 random_point();

    HeadlessGame& player;
    Random random;
    /// The chance of an interruption in each move. A calm monkey gets to the end of battles and tutorials.
    double restlessness;
    /// The chance that it does not wait for an animation.
    double haste;
    int frames = 0;
    std::uint64_t frame_before = 0;
    std::string description;
};

} // namespace garrison
