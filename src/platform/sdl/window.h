#pragma once

#include "engine/input.h"
#include "engine/platform.h"
#include "platform/render/bitmap.h"
#include "platform/sdl/sdl_handle.h"

namespace garrison {

/// The game's window, and what the player does in it. The pointer is the left mouse button or the first finger on a
/// touch screen, whichever comes down first; the other is not heard until it lets go, and neither are further fingers.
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
    void handle(const SDL_TouchFingerEvent& event, Input& input);
    void handle_mouse(const SDL_Event& event, Input& input);
    /// Makes the window, its frame included, fit the desktop's usable area, once that frame is known.
    void fit_to_desktop();
    Vec2 to_logical(Vec2 window_point) const;
    Vec2 current_size() const;

    SdlSubsystem video{SDL_INIT_VIDEO};
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    Vec2 logical;
    Vec2 display; ///< The device's, in pixels: the window's size where the desktop has room.
    bool fitted = false;
    bool close_wanted = false;
    bool out_of_sight = false;
    bool mouse_held = false;
    /// The finger that is the pointer, while it is down.
    std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger;
};

} // namespace garrison
