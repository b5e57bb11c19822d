/*
 * Turns one text command into one line of JSON. Driver::answer splits the line with Words, serves
 * the reading commands state, layout and file itself, and hands the rest to act, which handles
 * what still works after the game has ended and passes everything else to play. Arguments are read
 * and checked before the game is touched. A refusal travels as std::runtime_error up to answer,
 * which makes it an error reply. Positions are reported in display coordinates, so they can be
 * sent back as pointer commands.
 */
#include "dev/driver.h"

#include "dev/headless_game.h"
#include "dev/staging.h"
#include "floors/economy.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "platform/system.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>

namespace garrison {
namespace {

using Json = nlohmann::json;

constexpr double max_coordinate = 1e6;
constexpr double max_skip_seconds = 1e11;

/// Whole numbers are written without a fraction.
Json json_of(double number) {
    // Up to 2^53 a double holds every whole number exactly, so the cast loses nothing: 3.0 is
    // written as 3, while 2.5 stays 2.5. NaN and infinities fail the test, stay doubles, and the
    // JSON library writes them as null.
    constexpr double largest_exact = 0x1p53;
    if (number == std::trunc(number) && std::abs(number) <= largest_exact) return static_cast<std::int64_t>(number);
    return number;
}

Json json_of(const Value& value);

Json json_of(const ValueMap& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = json_of(value);
    return object;
}

Json json_of(const Value& value) {
    if (const double* number = value.number()) return json_of(*number);
    if (const std::string* text = value.text()) return *text;
    if (const ValueMap* map = value.map()) return json_of(*map);
    Json array = Json::array();
    // What is neither number, text nor map is taken to be a list; the pointer is not tested, so
    // another kind of value needs its own branch above this.
    for (const Value& element : *value.list()) array.push_back(json_of(element));
    return array;
}

Json describe(const Actor& actor) {
    // Both points are shifted by the scroll, while width and height stay as they are: with the
    // view top at 300, a y of 500 is reported as 200.
    const Vec2 position = on_display(actor.position());
    const Rect box = actor.box();
    const Vec2 corner = on_display({box.left, box.top});
    return {{"type", type_name(actor)},
            {"x", json_of(position.x)},
            {"y", json_of(position.y)},
            {"box", {json_of(corner.x), json_of(corner.y), json_of(box.width), json_of(box.height)}}};
}

Json describe_state(HeadlessGame& player) {
    Json saves = Json::object();
    for (const Section section : every<Section>) saves[std::string(spelling(section))] = json_of(io_section(section));
    Json entities = Json::array();
    for (const Actor& actor : all<Actor>()) {
        if (actor.visible) entities.push_back(describe(actor));
    }
    return {{"screen", spelling(current_screen())},
            {"view", static_cast<int>(globals().current_view)},
            {"popup", popup_open() ? 1 : 0},
            {"tutorial", globals().tutorial ? 1 : 0},
            {"tutorial_step", static_cast<int>(globals().tutorial_step)},
            {"saves", std::move(saves)},
            {"texts", player.texts()},
            {"entities", std::move(entities)}};
}

Json describe_layout(HeadlessGame& player) {
    const auto box_of = [](const Rect& box) {
        // 12.34 becomes 12.3, and 12.04 becomes 12, which json_of then writes without a fraction.
        const auto tenths = [](double number) { return json_of(std::round(number * 10) / 10); };
        return Json{tenths(box.left), tenths(box.top), tenths(box.width), tenths(box.height)};
    };
    Json texts = Json::array();
    Json sprites = Json::array();
    for (const Drawn& drawn : player.layout()) {
        if (drawn.kind == Drawn::Kind::text) texts.push_back({{"text", drawn.name}, {"box", box_of(drawn.box)}});
        if (drawn.kind == Drawn::Kind::sprite) sprites.push_back({{"name", drawn.name}, {"box", box_of(drawn.box)}});
    }
    return {{"texts", std::move(texts)}, {"sprites", std::move(sprites)}};
}

Json describe_file(const std::string& name) {
    const std::optional<ValueMap> content = platform().saves.read(name);
    if (!content) throw std::runtime_error("there is no save file " + name);
    return json_of(*content);
}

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
  state                  the screen, popup, tutorial, saves, texts and visible entities
  layout                 the texts and sprites of the last frame, in drawing order, with their boxes
  quit                   ends the game as closing the window does; so does the end of input)";

/// The words of a command, taken in turn. Each reader throws when the word is missing or unfit.
class Driver::Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    std::string word() {
        std::string text;
        if (!(stream >> text)) throw std::runtime_error("too few words");
        return text;
    }

    /// The rest of the line, which may hold spaces.
    std::string rest() {
        std::string text;
        // std::ws skips the blanks after the previous word; if nothing is left, getline fails.
        // Blanks at the end of the line stay in the result.
        if (!std::getline(stream >> std::ws, text)) throw std::runtime_error("too few words");
        return text;
    }

    template <class Number>
    Number number(Number low, Number high) {
        const std::string text = word();
        const char* end = text.data() + text.size();
        Number value{};
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // The whole word must be consumed, so 12x is refused, and so is 3.5 when an int is asked
        // for. The range test is negated as a whole because NaN, which from_chars can parse,
        // compares false with both bounds and would slip through value < low || value > high.
        if (error != std::errc{} || stop != end || !(value >= low && value <= high)) {
            throw std::runtime_error("bad number " + text);
        }
        return value;
    }

    // Braces evaluate their elements from left to right, so X is read before Y; the arguments of
    // an ordinary function call have no such fixed order.
    Vec2 point() { return {number(-max_coordinate, max_coordinate), number(-max_coordinate, max_coordinate)}; }

    void end() {
        if (std::string extra; stream >> extra) throw std::runtime_error("too many words");
    }

    /// Hands back the last argument once it is sure that nothing follows.
    template <class Argument>
    Argument last(Argument argument) {
        // The argument has been read from the stream before this body runs, so end sees just what
        // follows it. In player.press(words.last(words.point())) this refuses a line such as press
        // 1 2 3 before the pointer goes down.
        end();
        return argument;
    }

private:
    std::istringstream stream;
};

std::string Driver::answer(const std::string& line) {
    Json reply;
    try {
        Words words(line);
        const std::string command = words.word();
        if (command == "state") {
            words.end();
            reply = describe_state(player);
        } else if (command == "layout") {
            words.end();
            reply = describe_layout(player);
        } else if (command == "file") {
            reply = describe_file(words.last(words.word()));
        } else {
            act(command, words);
            reply = {{"ok", true}};
            // Added to the ok reply once the game is over, for example when it ends during frames
            // and fewer of them ran than were asked for.
            if (player.game().ended()) reply["ended"] = true;
        }
    } catch (const std::runtime_error& error) {
        // Only std::runtime_error and types derived from it become a reply, so a new check has to
        // throw one of these to be answered as a refusal.
        reply = {{"error", error.what()}};
    }
    // An indent of -1 keeps the reply on one line. The replace handler writes U+FFFD for invalid
    // UTF-8, for instance in an echoed word; the default handler would throw here, outside the try
    // block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The commands that need no running game.
void Driver::act(const std::string& command, Words& words) {
    // These three come before the test for an ended game, so they are still accepted afterwards.
    // Any other word that gets here after the end, even an unknown one, is answered with "the game
    // has ended".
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

void Driver::play(const std::string& command, Words& words) {
    if (command == "frames") {
        const int count = words.last(words.number(0, std::numeric_limits<int>::max()));
        // The count is an upper limit: the run stops early when the game ends or a quit signal
        // arrives. With 0 no frame runs.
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
        // The largest finite double bounds the value on both sides, which shuts out infinities.
        constexpr double largest = std::numeric_limits<double>::max();
        if (!io_set(*section, key, words.last(words.number(-largest, largest)))) {
            throw std::runtime_error("the saves are not loaded yet");
        }
    } else {
        throw std::runtime_error("unknown command " + command);
    }
}

} // namespace garrison
