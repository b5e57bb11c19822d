/*
 * Drives a single game: each frame passes input through the ads to the world, then handles a
 * change of screen, commits files and frees destroyed actors. The free functions at the end reach
 * the game through one pointer, which the constructor sets and the destructor clears, so they need
 * a living Runtime.
 */
#include "engine/runtime.h"

#include <stdexcept>
#include <utility>

namespace garrison {
namespace {

Runtime* running = nullptr;

} // namespace

Runtime::Runtime(Platform platform, std::uint64_t seed) : platform(std::move(platform)), random(seed) {
    if (running) throw std::logic_error("only one game can run at a time");
    running = this;
}

Runtime::~Runtime() {
    // Done while the pointer is still set, because actors' destructors may call `world()`.
    world.clear();
    running = nullptr;
}

Runtime& Runtime::current() { return *running; }

void Runtime::start(ScreenId first_screen) { enter(first_screen); }

void Runtime::run_frame() {
    if (has_ended) return;
    input.begin_frame();
    // Read before the ads step, so input from the frame in which a video closes is still
    // swallowed.
    const bool covered_by_video = platform.ads.showing();
    platform.ads.step(input);
    if (covered_by_video) input.swallow();
    platform.web.deliver_answers();

    world.step(input);
    if (next_screen) {
        before_screen_end();
        // `before_screen_end` can still alter the request. It is emptied before the actors' end
        // and start events, so a request made there holds for the next frame.
        const ScreenId id = *std::exchange(next_screen, std::nullopt);
        world.end_screen();
        enter(id);
    }
    commit_files();
    world.sweep();
    if (end_requested) end();
}

void Runtime::draw(DrawList& list) const {
    list.clear();
    const double width = platform.device.logical_width();
    Canvas screen_canvas(list, {0, world.view_top, width, screen_height}, platform.atlas_pages);
    world.draw(screen_canvas);
    Canvas display_canvas(list, {0, 0, width, screen_height}, platform.atlas_pages);
    platform.ads.draw(display_canvas);
}

void Runtime::run_system_pause() {
    input.report_system_pause();
    run_frame();
    platform.saves.flush();
}

void Runtime::end() {
    // The flag is set first, so a call from an actor's game end event returns here.
    if (std::exchange(has_ended, true)) return;
    world.end_game();
    commit_files();
    platform.saves.flush();
}

void Runtime::enter(ScreenId id) {
    screen = id;
    populate(id);
    world.start_screen();
}

void Runtime::commit_files() {
    before_commit();
    platform.saves.commit();
}

World& world() { return running->world; }
const Platform& platform() { return running->platform; }
Random& rng() { return running->random; }
const Input& input() { return running->input; }
Vec2 pointer() { return input().display_position() + Vec2{0, view_top()}; }
double screen_width() { return platform().device.logical_width(); }
Vec2 screen_centre() { return {screen_width() / 2, screen_height / 2}; }
double view_top() { return world().view_top; }
double running_ms() { return static_cast<double>(world().frame_number()) * 1000 / frame_rate; }

} // namespace garrison
