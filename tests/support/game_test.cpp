#include "support/game_test.h"

#include "app/make_game.h"
#include "app/os_observer.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

constexpr std::uint64_t seed = 1;
constexpr int drag_steps = 10;

Vec2 on_display(Vec2 position) { return position - Vec2{0, view_top()}; }

} // namespace

GameTest::GameTest() : machine({.data_folders = {TEST_FIXTURES "/data", GAME_DATA}}) {}

std::optional<std::string> GameTest::Overlay::read(std::string_view name) const {
    const auto file = files.find(name);
    return file == files.end() ? below.read(name) : file->second;
}

void GameTest::preset(Section section, const SaveKey& key, Value value) {
    const std::string name = string_append(section, ".dat");
    ValueMap content = saved_file(name);
    content[key.text] = std::move(value);
    machine.saves->write(name, std::move(content));
    machine.saves->commit();
}

void GameTest::set_data_file(const std::string& name, std::optional<std::string> content) {
    data.files[name] = std::move(content);
}

void GameTest::launch() {
    quit();
    const Platform real = machine.platform();
    running = make_game(
        {real.device, real.atlas_pages, real.clock, real.log, data, real.saves, real.audio, real.web, real.ads}, seed);
}

void GameTest::start_on_welcome() {
    launch();
    run_until([] { return globals().loaded; });
}

void GameTest::start_in_bunker() {
    quit();
    preset(Section::user, "tutorial_played", 1);
    start_on_welcome();
    tap(the<OsObserver>());
    for (int frame = 0; frame < frames(2) && !globals().initialized_bunker; ++frame) run_frames();
}

void GameTest::start_blank(Screen screen) {
    quit();
    preset(Section::user, "tutorial_played", 1);
    start_on_welcome();
    game().screens = [](Screen) {};
    go_to(screen);
}

void GameTest::quit() {
    if (running) running->end();
    kill();
}

void GameTest::kill() {
    if (!running) return;
    running.reset();
    machine.forget_game();
}

void GameTest::run_frames(int count) {
    for (int frame = 0; frame < count; ++frame) machine.run_frame(*running);
}

bool GameTest::run_until(const std::function<bool()>& condition, double max_seconds) {
    for (int frame = 0; frame < frames(max_seconds); ++frame) {
        if (condition()) return true;
        run_frames();
    }
    ADD_FAILURE() << "still waiting after " << max_seconds << " seconds";
    return false;
}

void GameTest::go_to(Screen screen) {
    game().go_to(screen);
    run_frames();
}

void GameTest::press(Vec2 position) {
    game().input.press_pointer(on_display(position));
    run_frames();
}

void GameTest::move(Vec2 position) {
    game().input.move_pointer(on_display(position));
    run_frames();
}

void GameTest::release(Vec2 position) {
    game().input.release_pointer(on_display(position));
    run_frames();
}

void GameTest::press_key(Key key) {
    game().input.press_key(key);
    run_frames();
    game().input.release_key(key);
}

void GameTest::tap(Vec2 position) {
    press(position);
    release(position);
}

void GameTest::drag(Vec2 from, Vec2 to) {
    // The finger follows the display, not the screen that it may be scrolling.
    const Vec2 start = on_display(from);
    const Vec2 end = on_display(to);
    press(from);
    for (int step = 1; step <= drag_steps; ++step) {
        game().input.move_pointer(lerp(start, end, static_cast<double>(step) / drag_steps));
        run_frames();
    }
    release(pointer());
}

std::vector<std::string> GameTest::texts() {
    DrawList list{.record_texts = true};
    game().draw(list);
    return list.texts;
}

ValueMap GameTest::saved_file(std::string_view name) const { return machine.saves->read(name).value_or(ValueMap{}); }

} // namespace garrison
