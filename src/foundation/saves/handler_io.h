#pragma once

#include "engine/actor.h"

namespace garrison {

/// Loads the save store when it is made, and has the game saved whenever a screen or the game ends.
class HandlerIo final : public Actor {
public:
    HandlerIo();

    /// Reads the sections from their files and gives missing keys their defaults.
    static void load();
    /// Notes now as the time of the last play, and saves.
    static void save_with_end_time();

private:
    void on_screen_end() override { save_with_end_time(); }
    void on_game_end() override;
};

} // namespace garrison
