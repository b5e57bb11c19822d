#pragma once

#include "dev/headless_game.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garrison {

/// The real game without a window, on a simulated clock, saves in memory and the fixture tables.
/// Start it with one of the `start` functions; the game's free functions reach it from then on.
class GameTest : public testing::Test {
protected:
    GameTest();

    // Before a start. `machine.device` may be changed as well.
    /// Puts a value into the save files, as if an earlier run had stored it.
    void preset(Section section, const SaveKey& key, Value value);
    /// Replaces a data file, or removes it.
    void set_data_file(const std::string& name, std::optional<std::string> content);

    /// Makes the game, closing one that runs. No frame has run yet.
    void launch() { player.restart(); }
    /// Launches it and waits on the welcome screen until all is loaded. A new player has the tutorial ahead.
    void start_on_welcome();
    /// Starts with the tutorial played, taps the sign and lets the bunker screen set itself up.
    void start_in_bunker();
    /// Starts with everything loaded and the tutorial played, but this and all later screens stay empty.
    void start_blank(Screen screen = Screen::bunker);
    /// Ends the game as closing its window does. The saves stay for the next start.
    void quit() { player.quit(); }
    /// Drops the game without any last word, as a crash or an empty battery does.
    void kill() { player.kill_and_restart(); }

    void run_frames(int count = 1) { player.frames(count); }
    void run_seconds(double seconds) { run_frames(frames(seconds)); }
    /// Runs frames until the condition holds, and fails the test if it never does.
    bool run_until(const std::function<bool()>& condition, double max_seconds = 20);
    /// Moves the clock, also backwards, without running frames.
    void skip(double seconds) { player.skip(seconds); }
    /// Changes the screen without regard to the history.
    void go_to(Screen screen);

    // Each of these runs a frame. Positions are on the scrolled screen, as an actor's are.
    void press(Vec2 position) { player.press(on_display(position)); }
    void move(Vec2 position) { player.move(on_display(position)); }
    void release(Vec2 position) { player.release(on_display(position)); }
    void press_key(Key key) { player.key(key); }
    void system_pause() { player.system_pause(); }

    void tap(Vec2 position) { player.tap(on_display(position)); }
    void tap(const Actor& actor) { player.tap(actor); }
    /// Presses, moves in ten even steps and releases.
    void drag(Vec2 from, Vec2 to) { player.drag(on_display(from), on_display(to)); }

    /// The oldest actor of a type. Ends the test when there is none.
    template <class T>
    static T& the() {
        if (T* actor = first<T>()) return *actor;
        throw std::runtime_error(std::string("no actor of type ") + typeid(T).name());
    }
    /// The texts that the display shows now.
    std::vector<std::string> texts() { return player.texts(); }
    /// A save file's content; empty when there is none.
    ValueMap saved_file(std::string_view name) const;

    HeadlessGame player;
    HeadlessPlatform& machine = player.machine;
};

} // namespace garrison
