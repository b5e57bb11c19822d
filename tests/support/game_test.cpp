/*
 * Implements the fixture's starts, preset saves and waits on top of the headless player. The
 * starts build on each other: quit, mark the tutorial as played, launch, wait for loading, then
 * enter a screen.
 */
#include "support/game_test.h"

#include "app/os_observer.h"
#include "foundation/text/strings.h"

namespace garrison {

GameTest::GameTest() : player({.data_folders = {TEST_FIXTURES "/data", GAME_DATA}}) {}

// Reads the whole file, changes one key and writes it all back, so that earlier presets in the
// same section survive.
void GameTest::preset(Section section, const SaveKey& key, Value value) {
    const std::string name = string_append(section, ".dat");
    ValueMap content = saved_file(name);
    content[key.text] = std::move(value);
    machine.saves->write(name, std::move(content));
    machine.saves->commit();
}

void GameTest::set_data_file(const std::string& name, std::optional<std::string> content) {
    machine.data.replaced[name] = std::move(content);
}

void GameTest::start_on_welcome() {
    launch();
    run_until([] { return globals().loaded; });
}

void GameTest::start_in_bunker() {
    // Closing comes before the preset, so that a running game cannot save its own state over it.
    quit();
    preset(Section::user, "tutorial_played", 1);
    start_on_welcome();
    tap(the<OsObserver>());
    player.run_until([] { return globals().initialized_bunker; }, frames(2));
}

void GameTest::start_blank(Screen screen) {
    quit();
    preset(Section::user, "tutorial_played", 1);
    start_on_welcome();
    // From here on the game builds nothing for a screen. The swap waits for loading to end, as the
    // welcome screen is still needed until then.
    game().screens = [](Screen) {};
    go_to(screen);
}

// The limit is game time turned into frames, not real time. Running out records a failure but does
// not end the test, so the caller goes on with false.
bool GameTest::run_until(const std::function<bool()>& condition, double max_seconds) {
    if (player.run_until(condition, frames(max_seconds))) return true;
    ADD_FAILURE() << "still waiting after " << max_seconds << " seconds";
    return false;
}

void GameTest::go_to(Screen screen) {
    game().go_to(screen);
    run_frames();
}

ValueMap GameTest::saved_file(std::string_view name) const { return machine.saves->read(name).value_or(ValueMap{}); }

} // namespace garrison
