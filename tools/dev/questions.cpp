/*
 * Answers questions about a running game as JSON, and reads and checks the conditions of `wait`.
 * Both state and layout draw the game into the shared member picture and collect what that draw
 * recorded. plain_state is the common base: state builds its reply on it and Awaited looks its
 * field up there, so a field added to it can be both shown and waited for. The json_of overloads
 * convert save values, and answer_line makes the final text.
 */
#include "dev/questions.h"

#include "dev/headless_game.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"

namespace garrison {
namespace {

using Json = nlohmann::json;

/// Whole numbers are written without a fraction.
Json json_of(double number) {
    // Up to 2^53 a double holds every whole number exactly, so 3.0 becomes 3, while 2.5 stays a
    // double. NaN fails the first test and infinity the second, so neither reaches the cast.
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
    // A value that is neither number, text nor map is taken as a list. Starting from an array
    // keeps an empty list as [] instead of null.
    Json array = Json::array();
    for (const Value& element : *value.list()) array.push_back(json_of(element));
    return array;
}

Json describe(const Actor& actor) {
    const Vec2 position = on_display(actor.position());
    const Rect box = actor.box();
    const Vec2 corner = on_display({box.left, box.top});
    return {{"type", type_name(actor)},
            {"x", json_of(position.x)},
            {"y", json_of(position.y)},
            {"box", {json_of(corner.x), json_of(corner.y), json_of(box.width), json_of(box.height)}}};
}

/// The fields of the state that have one plain value, which `wait` can wait for.
Json plain_state() {
    // Switches are written as 1 or 0, so that `wait popup 1` can match them.
    return {{"screen", spelling(current_screen())},
            {"view", static_cast<int>(globals().current_view)},
            {"popup", popup_open() ? 1 : 0},
            {"tutorial", globals().tutorial ? 1 : 0},
            {"tutorial_step", static_cast<int>(globals().tutorial_step)}};
}

Json describe_file(const std::string& name) {
    const std::optional<ValueMap> content = platform().saves.read(name);
    if (!content) throw std::runtime_error("there is no save file " + name);
    return json_of(*content);
}

} // namespace

std::optional<Json> Questions::answer(const std::string& command, CommandWords& words, const Runtime& game) {
    if (command == "state") {
        words.end();
        return state(game);
    }
    if (command == "layout") {
        words.end();
        return layout(game);
    }
    if (command == "file") return describe_file(words.last(words.word()));
    return std::nullopt;
}

Json Questions::state(const Runtime& game) {
    Json saves = Json::object();
    for (const Section section : every<Section>) saves[std::string(spelling(section))] = json_of(io_section(section));
    Json entities = Json::array();
    for (const Actor& actor : all<Actor>()) {
        if (actor.visible) entities.push_back(describe(actor));
    }
    Json reply = plain_state();
    reply["display"] = {json_of(screen_width()), json_of(screen_height)};
    reply["saves"] = std::move(saves);
    reply["texts"] = drawn_texts(game, picture);
    reply["entities"] = std::move(entities);
    return reply;
}

Json Questions::layout(const Runtime& game) {
    const auto box_of = [](const Rect& box) {
        // 12.34 becomes 123.4, then 123, then 12.3, and 12.04 ends as a plain 12.
        const auto tenths = [](double number) { return json_of(std::round(number * 10) / 10); };
        return Json{tenths(box.left), tenths(box.top), tenths(box.width), tenths(box.height)};
    };
    Json texts = Json::array();
    Json sprites = Json::array();
    for (const Drawn& drawn : drawn_layout(game, picture)) {
        const bool shown = drawn.box.width > 0 && drawn.box.height > 0; // Texts cut away are listed too.
        if (drawn.kind == Drawn::Kind::text && shown)
            texts.push_back({{"text", drawn.name}, {"box", box_of(drawn.box)}});
        if (drawn.kind == Drawn::Kind::sprite) sprites.push_back({{"name", drawn.name}, {"box", box_of(drawn.box)}});
    }
    return {{"texts", std::move(texts)}, {"sprites", std::move(sprites)}};
}

Awaited Awaited::read(CommandWords& words) {
    // Braced initialisers run in order, so the field is read before the value. `wait popup 1 30`
    // waits up to 30 seconds; without the 30 the default stays.
    Awaited awaited{.field = words.word(), .value = words.word()};
    // An unknown field is refused here, because the lookups in met and missed would yield null for
    // it.
    if (!plain_state().contains(awaited.field))
        throw std::runtime_error("the state has no plain field " + awaited.field);
    constexpr double longest = 3600;
    if (!words.at_end()) awaited.seconds = words.number(0.0, longest);
    words.end();
    return awaited;
}

bool Awaited::met() const {
    const Json actual = plain_state()[field];
    // dump would put quotes around a string, so strings are compared bare. Numbers are compared as
    // text: 1 matches `1` but not `01`.
    return actual.is_string() ? actual.get<std::string>() == value : actual.dump() == value;
}

// Gives, for example, "popup is 0, not 1, after 10 s", with the value at the time of this call.
Json Awaited::missed() const {
    const Json actual = plain_state()[field];
    const std::string now = actual.is_string() ? actual.get<std::string>() : actual.dump();
    return {{"error", field + " is " + now + ", not " + value + ", after " + json_of(seconds).dump() + " s"}};
}

// Without an indent dump writes no line breaks, and it escapes those inside strings. Bytes that
// are not valid UTF-8 are replaced instead of making it throw.
std::string answer_line(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::vector<std::string> drawn_texts(const Runtime& game, DrawList& picture) {
    // Texts are recorded for this one draw, and returned as a copy that later draws leave alone.
    picture.record_texts = true;
    game.draw(picture);
    picture.record_texts = false;
    return picture.texts;
}

const std::vector<Drawn>& drawn_layout(const Runtime& game, DrawList& picture) {
    picture.record_layout = true;
    game.draw(picture);
    picture.record_layout = false;
    return picture.layout;
}

} // namespace garrison
