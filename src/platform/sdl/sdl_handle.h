#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace garrison {

template <auto release>
struct SdlRelease {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of SDL's and frees it with `release`.
template <class Object, auto release>
using SdlHandle = std::unique_ptr<Object, SdlRelease<release>>;

/// What failed, followed by SDL's reason.
inline std::runtime_error sdl_error(const std::string& failure) {
    return std::runtime_error(failure + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running, if it can be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag(flag), started(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (started) SDL_QuitSubSystem(flag);
    }

    explicit operator bool() const { return started; }

private:
    Uint32 flag;
    bool started;
};

} // namespace garrison
