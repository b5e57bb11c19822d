/*
 * Owns a game together with the simulated machine under it and drives it frame by frame. Pointer
 * and key methods hand the game an input event and then run a frame so that it can react; tap and
 * drag are built from them. Drawing and layout queries share one picture, and a restart replaces
 * the game while the machine and its clock live on.
 */
#include "dev/headless_game.h"

#include "app/clip_art.h"
#include "app/make_game.h"
#include "art/atlas.h"
#include "dev/questions.h"
#include "platform/render/atlas_page.h"
#include "platform/render/rasteriser.h"
#include "platform/system.h"

#include <cxxabi.h>

namespace garrison {
namespace {

HeadlessOptions with_resources(HeadlessOptions options) {
    options.atlas_pages = atlas_pages;
    options.clip_art = rewarded_clip;
    if (options.data_folders.empty()) options.data_folders = {resource_folder() + "/data"};
    if (!options.sound_folder) options.sound_folder = resource_folder() + "/sounds";
    return options;
}

} // namespace

// The class must declare machine before running: members are built in that order, and the game
// takes its platform from the machine.
HeadlessGame::HeadlessGame(HeadlessOptions options, std::uint64_t seed)
    : machine(with_resources(std::move(options))), seed(seed), running(make_game(machine.platform(), seed)) {}

void HeadlessGame::frames(int count) {
    for (int frame = 0; frame < count; ++frame) machine.run_frame(*running);
}

bool HeadlessGame::run_until(const std::function<bool()>& condition, int max_frames) {
    for (int frame = 0; frame < max_frames; ++frame) {
        if (condition()) return true;
        frames();
    }
    // Checks once more, so a condition met by the last frame still counts.
    return condition();
}

void HeadlessGame::press(Vec2 point) {
    running->input.press_pointer(point);
    frames();
}

void HeadlessGame::move(Vec2 point) {
    running->input.move_pointer(point);
    frames();
}

void HeadlessGame::release(Vec2 point) {
    running->input.release_pointer(point);
    frames();
}

void HeadlessGame::key(Key key) {
    running->input.press_key(key);
    frames();
    // No frame follows the release, so it is in place for whichever frame is run next.
    running->input.release_key(key);
}

void HeadlessGame::system_pause() {
    machine.clock.advance_frame();
    running->run_system_pause();
}

void HeadlessGame::tap(Vec2 point) {
    press(point);
    release(point);
}

void HeadlessGame::tap(const Actor& actor) { tap(on_display(actor.box().centre())); }

void HeadlessGame::drag(Vec2 from, Vec2 to, int move_frames) {
    press(from);
    // With 10 frames the shares run 0.1, 0.2 up to 1.0, so the last move already reaches the end
    // point. Press and release bring the drag to 12 frames.
    for (int frame = 1; frame <= move_frames; ++frame) move(lerp(from, to, static_cast<double>(frame) / move_frames));
    release(to);
}

const DrawList& HeadlessGame::draw() {
    running->draw(picture);
    return picture;
}

std::vector<std::string> HeadlessGame::texts() { return drawn_texts(*running, picture); }

const std::vector<Drawn>& HeadlessGame::layout() { return drawn_layout(*running, picture); }

void HeadlessGame::shot(const std::string& path) {
    if (atlas.empty()) atlas = load_game_atlas();
    Bitmap display(static_cast<int>(screen_width()), static_cast<int>(screen_height));
    rasterise(draw(), atlas, display);
    save_png(display, path);
}

void HeadlessGame::restart(double seconds_away) {
    quit();
    kill_and_restart(seconds_away);
}

void HeadlessGame::kill_and_restart(double seconds_away) {
    machine.forget_game();
    // The old game is destroyed before the new one is made; assignment alone would build the
    // second while the first still existed.
    running.reset();
    skip(seconds_away);
    running = make_game(machine.platform(), ++seed);
}

std::vector<Bitmap> load_game_atlas() {
    std::vector<Bitmap> pages;
    pages.reserve(atlas_pages);
    for (int page = 0; page < atlas_pages; ++page)
        pages.push_back(AtlasPage(resource_folder() + "/atlas", page).read_all());
    return pages;
}

Vec2 on_display(Vec2 screen_point) { return screen_point - Vec2{0, view_top()}; }

std::string type_name(const Actor& actor) {
    const auto free_text = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(free_text)> demangled(
        abi::__cxa_demangle(typeid(actor).name(), nullptr, nullptr, nullptr));
    std::string_view name = demangled.get();
    // Template arguments go first, since they may hold colons: a::Box<b::Item> becomes a::Box,
    // then Box. Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace garrison
