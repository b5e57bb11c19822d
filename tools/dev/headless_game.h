#pragma once

#include "foundation/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/render/bitmap.h"

namespace garrison {

/// The real game on a headless platform, played as a player would. Points are logical units of the display.
class HeadlessGame {
public:
    /// The game's own art is filled into the options, and the shipped data when they name no data folder.
    explicit HeadlessGame(HeadlessOptions options = {}, std::uint64_t seed = 1);

    Game& game() { return *running; }

    void frames(int count = 1);
    /// Runs frames until the condition holds. False when it still doesn't after `max_frames`.
    bool run_until(const std::function<bool()>& condition, int max_frames = 10 * frame_rate);
    /// Moves the clock, also backwards, without running frames.
    void skip(double seconds) { machine.clock.skip(seconds); }

    // Each of these runs one frame.
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void key(Key key);
    /// The phone's system puts the game into the background. The next frame is the first after its return.
    void system_pause();

    void tap(Vec2 point);
    /// Taps the middle of the actor's box, wherever the screen is scrolled to.
    void tap(const Actor& actor);
    /// Presses, moves evenly for so many frames, and releases.
    void drag(Vec2 from, Vec2 to, int move_frames = 10);

    /// The picture of the game as it stands. It lasts until the next call.
    const DrawList& draw();
    /// The texts on the display now.
    std::vector<std::string> texts();
    /// The texts and sprites on the display now, in drawing order. It lasts until the next call.
    const std::vector<Drawn>& layout();
    /// The picture that the last call of `draw`, `texts` or `layout` drew.
    const DrawList& last_drawn() const { return picture; }
    /// Writes the display as a PNG, one pixel to a logical unit. Throws when that fails.
    void shot(const std::string& path);

    /// Ends the game as closing the window does.
    void quit() { running->end(); }
    /// Quits, lets time pass, and starts again from the saves.
    void restart(double seconds_away = 0);
    /// Starts again from the saves as after a crash: the game gets no chance to save.
    void kill_and_restart(double seconds_away = 0);

    HeadlessPlatform machine;

private:
    std::uint64_t seed;
    std::unique_ptr<Game> running;
    DrawList picture;
    std::vector<Bitmap> atlas; ///< Loaded for the first shot.
};

/// The pages that the game's pictures are painted from.
std::vector<Bitmap> load_game_atlas();

/// Where a point of the scrolled screen is on the display.
Vec2 on_display(Vec2 screen_point);

/// The name of the actor's class, without namespaces.
std::string type_name(const Actor& actor);

} // namespace garrison
