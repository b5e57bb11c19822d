#pragma once

#include "engine/platform.h"
#include "engine/random.h"
#include "engine/world.h"

namespace garrison {

/// Runs a game frame by frame on a platform. There is one at a time; `world()`, `input()`, `now()` and the other
/// free functions of the engine reach it. A game derives from it and says what stands on each screen.
class Runtime {
public:
    using ScreenId = int;

    Runtime(Platform platform, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    virtual ~Runtime();

    static Runtime& current();

    /// Populates the first screen.
    void start(ScreenId first_screen);
    /// One frame without its drawing: input and answers, the actors' events, a change of screen, the commit of files.
    void run_frame();
    /// Replaces the list's content with the picture of the game as it stands.
    void draw(DrawList& list) const;
    /// Runs a frame in which the game sees the phone system's pause, and waits until its files are on the disk.
    void run_system_pause();
    /// Tells the actors that the game ends and waits until its files are on the disk. Only the first call counts.
    void end();

    ScreenId screen_id() const { return screen; }
    /// Changes the screen when this frame's events are over; the current screen starts afresh. The last request holds.
    void request_screen(ScreenId id) { next_screen = id; }
    bool screen_change_requested() const { return next_screen.has_value(); }
    /// Ends the game when this frame is over.
    void request_end() { end_requested = true; }
    bool ended() const { return has_ended; }

    const Platform platform;
    Random random;
    Input input;
    World world;

protected:
    /// Creates the actors that a screen starts with.
    virtual void populate(ScreenId id) = 0;
    /// Runs before a screen's actors hear that it ends.
    virtual void before_screen_end() {}
    /// Runs when a frame's events are over, or the game's, just before the files are committed.
    virtual void before_commit() {}

private:
    void enter(ScreenId id);
    void commit_files();

    ScreenId screen = 0;
    std::optional<ScreenId> next_screen;
    bool end_requested = false;
    bool has_ended = false;
};

/// The logical size of the display.
double screen_width();
inline constexpr double screen_height = Device::logical_height;
Vec2 screen_centre();
/// The scroll position; set it through `world().view_top`.
double view_top();
/// Milliseconds of game time since the start, counted in frames.
double running_ms();

} // namespace garrison
