#pragma once

#include "engine/input.h"
#include "engine/platform.h"
#include "platform/render/bitmap.h"
#include "platform/sdl/sdl_handle.h"

namespace garrison {

/// The game's window, and what the player does in it. The first finger on a touch screen is the pointer too.
class Window {
public:
    /// Throws when there is no display to open it on.
    Window(const std::string& title, const Device& device);

    /// Passes on what has happened, after waiting at most so long for something to happen.
    void read_events(Input& input, double wait_seconds = 0);

    /// What the desktop shows for the window in its task bar and switcher.
    void set_icon(const Bitmap& icon);

    bool closed() const { return close_wanted; }
    bool minimised() const { return out_of_sight; }
    SDL_Window& native() { return *window; }
    Vec2 logical_size() const { return logical; }

private:
    void handle(const SDL_Event& event, Input& input);
    void handle(const SDL_WindowEvent& event);
    Vec2 to_logical(int x, int y) const;

    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    Vec2 logical;
    bool close_wanted = false;
    bool out_of_sight = false;
};

} // namespace garrison
