/*
 * Feeds the player's mouse, fingers and keys to the game as one pointer and a few keys, and keeps
 * the window fitted to the desktop. `read_events` drains SDL's queue and `handle` sorts each event
 * by type. `mouse_held` and `finger` shut each other out, so presses and releases reach `Input`
 * from one source at a time. Positions go through `to_logical`, which works from the window's size
 * at that moment. The first fit is tried when the window is made, and again on exposure until the
 * frame's size is known.
 */
#include "platform/sdl/window.h"

#include "platform/render/letterbox.h"
#include "platform/sdl/window_fit.h"

#include <algorithm>
#include <optional>

namespace garrison {
namespace {

// A key that is not listed gives nothing, and both its press and its release are then ignored.
std::optional<Key> key_of(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_SPACE: return Key::space;
    case SDLK_RETURN: return Key::enter;
    case SDLK_UP: return Key::up;
    case SDLK_1: return Key::digit_1;
    case SDLK_2: return Key::digit_2;
    case SDLK_3: return Key::digit_3;
    case SDLK_f: return Key::f;
    case SDLK_r: return Key::r;
    case SDLK_s: return Key::s;
    case SDLK_t: return Key::t;
    default: return std::nullopt;
    }
}

/// The desktop's usable area: without the task bars and docks.
std::optional<Rect> usable_area(SDL_Window* window) {
    SDL_Rect room{};
    // SDL answers with a negative index on failure, which becomes 0, the first display. That
    // display also serves while there is no window yet.
    const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0) return std::nullopt;
    return Rect{1.0 * room.x, 1.0 * room.y, 1.0 * room.w, 1.0 * room.h};
}

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool has_display() {
    // The driver's name is null until the video subsystem runs, and a `string_view` cannot be made
    // from null, so the constructor checks `video` first. A driver that was asked for by hint or
    // environment variable passes, even one that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

} // namespace

Window::Window(const std::string& title, const Device& device)
    : logical{device.logical_width(), Device::logical_height}, display{1.0 * device.display_width,
                                                                       1.0 * device.display_height} {
    if (!video) throw sdl_error("cannot open a window");
    if (!has_display()) throw std::runtime_error("cannot open a window: there is no display");
    // The game takes fingers itself, so that it can tell them apart. The mouse events that SDL would make of them,
    // and the fingers that it would make of the mouse, are dropped as well when a variable asks for them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The frame is known only once the window exists, and on some desktops only once it is shown.
    const WindowPlace place = fit_window(display, usable_area(nullptr).value_or(Rect{0, 0, display.x, display.y}), {});
    // Only the size of `place` is used here, since its position was worked out with an empty
    // frame. `fit_to_desktop` sets the position.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, place.width,
                                  place.height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE));
    if (!window) throw sdl_error("cannot open a window");
    fit_to_desktop();
    SDL_StopTextInput();
    // SDL2 holds the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
}

void Window::fit_to_desktop() {
    WindowFrame frame;
    // On failure `fitted` stays false, so that the next exposure of the window tries again.
    if (SDL_GetWindowBordersSize(window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    fitted = true;
    const std::optional<Rect> usable = usable_area(window.get());
    if (!usable) return;
    const Vec2 size = current_size();
    // For a display of 1000 by 2000, a usable area of 1920 by 1030 at the origin and a frame with
    // only a top of 30, the scale is 1000 / 2000 = 0.5. The inside becomes 500 by 1000 and goes to
    // x 710, y 30.
    const WindowPlace place = fit_window(display, *usable, frame);
    // A window the player has made smaller keeps its size.
    if (place.width < size.x || place.height < size.y) SDL_SetWindowSize(window.get(), place.width, place.height);
    SDL_SetWindowPosition(window.get(), place.x, place.y);
}

void Window::set_icon(const Bitmap& icon) {
    // SDL copies the pixels, so the surface may only borrow them.
    auto* pixels = const_cast<Pixel*>(icon.pixels.data());
    // The surface does not own the pixels, so freeing it leaves the bitmap intact. If it cannot be
    // made, the window keeps the icon it has.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, icon.width, icon.height, 32, icon.bytes_per_row(), SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::read_events(Input& input, double wait_seconds) {
    // With a null event SDL leaves what arrived in the queue, so the loop below still gets it. The
    // wait is cut to whole milliseconds: 0.25 becomes 250.
    if (wait_seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait_seconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, input);
}

void Window::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT: close_wanted = true; break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_mouse(event, input); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handle(event.tfinger, input); break;
    case SDL_KEYDOWN:
        // Repeats of a held key are dropped, so holding it counts as one press.
        if (const auto key = key_of(event.key.keysym.sym); key && !event.key.repeat) input.press_key(*key);
        break;
    case SDL_KEYUP:
        if (const auto key = key_of(event.key.keysym.sym)) input.release_key(*key);
        break;
    default: break;
    }
}

void Window::handle_mouse(const SDL_Event& event, Input& input) {
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    // While a finger is the pointer the mouse is ignored altogether, its movement included.
    if (which == SDL_TOUCH_MOUSEID || finger) return;
    if (event.type == SDL_MOUSEMOTION) {
        input.move_pointer(to_logical({1.0 * event.motion.x, 1.0 * event.motion.y}));
        return;
    }
    // The second test drops events that change nothing: a press while already held, or a release
    // without an accepted press. So if the button went down while a finger was the pointer, its
    // later release is not passed on either.
    if (event.button.button != SDL_BUTTON_LEFT || mouse_held == (event.type == SDL_MOUSEBUTTONDOWN)) return;
    mouse_held = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = to_logical({1.0 * event.button.x, 1.0 * event.button.y});
    if (mouse_held) {
        input.press_pointer(position);
    } else {
        input.release_pointer(position);
    }
}

void Window::handle(const SDL_TouchFingerEvent& event, Input& input) {
    if (event.touchId == SDL_MOUSE_TOUCHID || mouse_held) return;
    // A finger's number is only told apart from others together with its touch device, so both are
    // kept.
    const std::pair touch{event.touchId, event.fingerId};
    if (event.type == SDL_FINGERDOWN) {
        if (finger) return;
        finger = touch;
    } else if (finger != touch) {
        return;
    }
    // SDL gives the place as shares of the window's width and height.
    const Vec2 size = current_size();
    const Vec2 position = to_logical({event.x * size.x, event.y * size.y});
    switch (event.type) {
    case SDL_FINGERDOWN: input.press_pointer(position); break;
    case SDL_FINGERMOTION: input.move_pointer(position); break;
    // Only the finger's release gets here. Clearing `finger` lets the mouse or another finger
    // become the pointer.
    default:
        input.release_pointer(position);
        finger.reset();
        break;
    }
}

void Window::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: out_of_sight = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: out_of_sight = false; break;
    case SDL_WINDOWEVENT_EXPOSED:
        // Some desktops tell the frame's size only after the window is shown. Once a fit has
        // learnt it, later exposures leave the window where the player put it.
        if (!fitted) fit_to_desktop();
        break;
    default: break;
    }
}

// The letterbox is built afresh for each point, so a resized window needs no event of its own to
// keep the pointer right.
Vec2 Window::to_logical(Vec2 window_point) const { return Letterbox(logical, current_size()).to_logical(window_point); }

// This is the size in the units of SDL's mouse positions, which on a high-density display can
// differ from the pixels drawn.
Vec2 Window::current_size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace garrison
