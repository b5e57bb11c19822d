#include "touch_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace garrison {
namespace {

/// Keeps SDL's video running from the first test to the last, as it runs for the whole of a game. Started again
/// for every window, it now and then no longer finds the display.
class VideoForAllTests final : public testing::Environment {
public:
    void SetUp() override { video.emplace(SDL_INIT_VIDEO); }
    void TearDown() override { video.reset(); }

private:
    std::optional<SdlSubsystem> video;
};

const auto* const video = testing::AddGlobalTestEnvironment(new VideoForAllTests);

} // namespace

TouchScreen::TouchScreen(const Device& device, SDL_Point size)
    : window("Touch", device), renderer(window.native(), window.logical_size()) {
    SDL_SetWindowSize(&window.native(), size.x, size.y);
    SDL_PumpEvents();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window.native(), &width, &height);
    if (width != size.x || height != size.y) {
        throw std::runtime_error("the window is " + std::to_string(width) + " x " + std::to_string(height));
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Its showing, its resizing and the pointer's entering are no part of a test.
    }
}

void TouchScreen::finger(Uint32 type, Vec2 point, SDL_FingerID id, SDL_TouchID touch) {
    const Vec2 place = on_window(point);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window.native(), &width, &height);
    SDL_Event event{.tfinger = {.type = type,
                                .touchId = touch,
                                .fingerId = id,
                                .x = static_cast<float>(place.x / width),
                                .y = static_cast<float>(place.y / height)}};
    SDL_PushEvent(&event);
}

void TouchScreen::mouse(Uint32 type, Vec2 point, Uint32 which) {
    const Vec2 place = on_window(point);
    const int x = static_cast<int>(std::lround(place.x));
    const int y = static_cast<int>(std::lround(place.y));
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION) {
        event.motion = {.type = type, .which = which, .x = x, .y = y};
    } else {
        event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    }
    SDL_PushEvent(&event);
}

Vec2 TouchScreen::on_window(Vec2 point) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window.native(), &width, &height);
    const Letterbox shown = renderer.letterbox();
    const Vec2 pixel = Vec2{shown.area.left, shown.area.top} + point * shown.scale;
    // The picture is drawn in pixels, which a window on a dense display counts in larger units.
    int pixel_width = 0;
    int pixel_height = 0;
    SDL_GetRendererOutputSize(&renderer.native(), &pixel_width, &pixel_height);
    return {pixel.x * width / pixel_width, pixel.y * height / pixel_height};
}

} // namespace garrison
