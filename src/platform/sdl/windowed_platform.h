#pragma once

#include "platform/stand_in_ads.h"

#include <functional>
#include <memory>

namespace garrison {

class Runtime;

struct WindowedOptions {
    std::string title;
    Device device;
    std::string data_folder;
    std::string save_folder;
    std::string atlas_folder;
    std::string sound_folder;
    int atlas_pages = 0;
    bool verbose = false;
    ClipArt clip_art;
    /// A file of certificate authorities that the web trusts in place of the system's, for a test's own server.
    std::string web_authorities;
};

/// The real machine: a window, sound, the disk and the web.
class WindowedPlatform {
public:
    /// Throws with a line for the player when the saves, the window or the art cannot be opened.
    explicit WindowedPlatform(const WindowedOptions& options);
    ~WindowedPlatform();

    Platform platform();
    /// Runs and shows a started game until it ends, the window is closed or a signal asks it to quit.
    /// `between_frames` runs on this thread after each turn's frames, and a few times a second while minimised.
    void run(Runtime& runtime, const std::function<void()>& between_frames = {});

private:
    struct Services; // Keeps SDL's headers out of the programs.

    bool should_run(const Runtime& runtime) const;
    void rest_while_minimised(Runtime& runtime, const std::function<void()>& between_frames);

    Device device;
    int atlas_pages;
    std::unique_ptr<Services> services;
};

} // namespace garrison
