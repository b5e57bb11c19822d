#pragma once

#include <string>

namespace garrison {

class HeadlessGame;

/// Plays the lines of `garrison-dev drive` on a game.
class Driver {
public:
    explicit Driver(HeadlessGame& player) : player(player) {}

    /// Carries out one command and answers with one line of JSON, which has the key "error" when it was refused.
    std::string answer(const std::string& line);
    /// True after "quit".
    bool finished() const { return has_quit; }

    /// Every command, one a line with what it does, as `drive --help` lists them.
    static const char* const commands;

private:
    class Words;

    void act(const std::string& command, Words& words);
    void play(const std::string& command, Words& words);

    HeadlessGame& player;
    bool has_quit = false;
};

} // namespace garrison
