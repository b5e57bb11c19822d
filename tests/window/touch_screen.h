#pragma once

#include "engine/input.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace garrison {

/// The game's own window on a display server, sent the events that a phone's touch screen gives SDL. Points are
/// logical units of the display; each event is placed on the pixel where the window shows that point.
class TouchScreen {
public:
    /// Opens the window as the game does, then gives it this size in pixels. Throws when the size does not take.
    TouchScreen(const Device& device, SDL_Point size);

    static constexpr SDL_TouchID screen_id = 7;

    void finger(Uint32 type, Vec2 point, SDL_FingerID id = 0, SDL_TouchID touch = screen_id);
    void mouse(Uint32 type, Vec2 point, Uint32 which = 0);
    /// Hands what the window has received to the input.
    void pass_to(Input& input) { window.read_events(input); }

    /// The window's point, in its own units, at which the picture shows the logical point.
    Vec2 on_window(Vec2 point);

    Window window;
    Renderer renderer;
};

} // namespace garrison
