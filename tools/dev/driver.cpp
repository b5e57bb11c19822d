#include "dev/driver.h"

#include "dev/headless_game.h"
#include "dev/staging.h"
#include "floors/economy.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "platform/system.h"

namespace garrison {
namespace {

using Json = nlohmann::json;

constexpr double max_skip_seconds = 1e11;

Key key_named(const std::string& name) {
    constexpr std::array<std::pair<std::string_view, Key>, 11> keys{{{"back", Key::back},
                                                                     {"space", Key::space},
                                                                     {"enter", Key::enter},
                                                                     {"up", Key::up},
                                                                     {"1", Key::digit_1},
                                                                     {"2", Key::digit_2},
                                                                     {"3", Key::digit_3},
                                                                     {"f", Key::f},
                                                                     {"r", Key::r},
                                                                     {"s", Key::s},
                                                                     {"t", Key::t}}};
    for (const auto& [key_name, key] : keys) {
        if (key_name == name) return key;
    }
    throw std::runtime_error("unknown key " + name);
}

} // namespace

const char* const Driver::commands =
    R"(Commands, one a line; coordinates are logical units of the display, scroll applied:
  frames N               runs N frames
  skip SECONDS           moves the clock, also backwards, without running frames
  press X Y              the pointer goes down; runs one frame (move X Y and release X Y alike)
  tap X Y                press, then release
  key NAME               back, space, enter, up, or a debug key 1, 2, 3, f, r, s, t; runs one frame
  pause, resume          the phone system's pause
  stage LEVEL MISSION    a game well under way at that level, the missions up to that one won
  set SECTION KEY VALUE  writes a number into the save store
  file NAME              a save file, decoded
  shot PATH              a PNG of the display
  state                  the screen, popup, tutorial, display, saves, texts and visible entities
  wait FIELD VALUE [S]   runs frames, at most S seconds (10), until screen, popup, ... has the value
  layout                 the texts and sprites of the last frame, in drawing order, with their boxes
  quit                   ends the game as closing the window does; so does the end of input)";

std::string Driver::answer(const std::string& line) {
    Json reply;
    try {
        CommandWords words(line);
        const std::string command = words.word();
        if (std::optional<Json> answer = questions.answer(command, words, player.game())) {
            reply = std::move(*answer);
        } else if (command == "wait") {
            reply = wait(Awaited::read(words));
        } else {
            act(command, words);
            reply = {{"ok", true}};
            if (player.game().ended()) reply["ended"] = true;
        }
    } catch (const std::runtime_error& error) {
        reply = {{"error", error.what()}};
    }
    return answer_line(reply);
}

/// The commands that need no running game.
void Driver::act(const std::string& command, CommandWords& words) {
    if (command == "skip") {
        player.skip(words.last(words.number(-max_skip_seconds, max_skip_seconds)));
    } else if (command == "shot") {
        player.shot(words.rest());
    } else if (command == "quit") {
        words.end();
        player.quit();
        has_quit = true;
    } else if (player.game().ended()) {
        throw std::runtime_error("the game has ended");
    } else {
        play(command, words);
    }
}

Json Driver::wait(const Awaited& awaited) {
    if (player.game().ended()) throw std::runtime_error("the game has ended");
    const bool met = player.run_until([&] { return awaited.met() || player.game().ended() || quit_signalled(); },
                                      static_cast<int>(std::ceil(awaited.seconds * frame_rate)));
    return met && awaited.met() ? questions.state(player.game()) : awaited.missed();
}

void Driver::play(const std::string& command, CommandWords& words) {
    if (command == "frames") {
        const int count = words.last(words.number(0, std::numeric_limits<int>::max()));
        player.run_until([this] { return player.game().ended() || quit_signalled(); }, count);
    } else if (command == "press") {
        player.press(words.last(words.point()));
    } else if (command == "move") {
        player.move(words.last(words.point()));
    } else if (command == "release") {
        player.release(words.last(words.point()));
    } else if (command == "tap") {
        player.tap(words.last(words.point()));
    } else if (command == "key") {
        player.key(key_named(words.last(words.word())));
    } else if (command == "pause") {
        words.end();
        player.system_pause();
    } else if (command == "resume") {
        words.end(); // Nothing to do: the game is back with its next frame.
    } else if (command == "stage") {
        // A game well under way, small enough to start quickly in the window.
        const int level = words.number(2, max_player_level);
        stage_game(
            player,
            {.level = level, .floors = 8, .officers = 10, .conquests = words.last(words.number(1, 99)), .units = 6});
    } else if (command == "set") {
        const std::string name = words.word();
        const std::optional<Section> section = parse<Section>(name);
        if (!section) throw std::runtime_error("unknown section " + name);
        const std::string key = words.word();
        constexpr double largest = std::numeric_limits<double>::max();
        if (!io_set(*section, key, words.last(words.number(-largest, largest)))) {
            throw std::runtime_error("the saves are not loaded yet");
        }
    } else {
        throw std::runtime_error("unknown command " + command);
    }
}

} // namespace garrison
