/*
 * Builds the services of a game in a window and runs its main loop. Each turn reads events, asks
 * the pacer how many frames are due, runs them and draws once. While the window is minimised the
 * loop hands over to `rest_while_minimised`, which runs no ordinary frames. Both loops end by the
 * same test, `should_run`.
 */
#include "platform/sdl/windowed_platform.h"

#include "engine/runtime.h"
#include "platform/data_folders.h"
#include "platform/frame_pacer.h"
#include "platform/render/atlas_page.h"
#include "platform/saves/disk_saves.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "platform/system.h"
#include "platform/web/curl_web.h"

#include <thread>
#include <utility>

namespace garrison {
namespace {

using Seconds = std::chrono::duration<double>;

/// How often a minimised game looks whether a signal has come.
constexpr double rest_seconds = 0.25;

} // namespace

// Members are built from top to bottom and destroyed in reverse, so their order matters. The
// renderer needs the window, the audio gets the log's address, and the web's callback uses the
// renderer and must be gone before it.
struct WindowedPlatform::Services {
    // Pictures from the web go to the texture just after the atlas pages: with pages 0 to 2, that
    // is 3. The number is fixed, so each picture replaces the one before.
    explicit Services(const WindowedOptions& options)
        : log(options.verbose), data({options.data_folder}), saves(std::make_unique<Directory>(options.save_folder)),
          window(options.title, options.device), renderer(window.native(), window.logical_size()),
          audio(options.sound_folder, &log),
          web([this, id = options.atlas_pages](
                  const Bitmap& picture) { return renderer.upload(id, picture) ? std::optional(id) : std::nullopt; },
              {}, options.web_authorities),
          ads(options.device, options.clip_art) {}

    SystemClock clock;
    ConsoleLog log;
    DataFolders data;
    DiskSaves saves; // Before the window, so that a second game is refused before it shows one.
    Window window;
    Renderer renderer;
    MixerAudio audio;
    CurlWeb web;
    StandInAds ads;
};

WindowedPlatform::WindowedPlatform(const WindowedOptions& options)
    : device(options.device), atlas_pages(options.atlas_pages), services(std::make_unique<Services>(options)) {
    // Every start waits for these sounds, which are decoded in the background while the art is loaded.
    for (const AudioGroup group : {AudioGroup::music, AudioGroup::actions}) services->audio.load(group);
    // Without the art there is no game, so this failure goes to the caller, unlike that of the
    // icon below.
    services->renderer.load_atlas(options.atlas_folder, atlas_pages);
    try {
        services->window.set_icon(AtlasPage(options.atlas_folder + "/" + AtlasPage::icon_file_name).read_all());
    } catch (const std::runtime_error&) {
        // The desktop's own sign serves as well.
    }
}

// Defaulted here because `unique_ptr` can only delete `Services` where its definition is known.
WindowedPlatform::~WindowedPlatform() = default;

Platform WindowedPlatform::platform() {
    Services& all = *services;
    return {device, atlas_pages, all.clock, all.log, all.data, all.saves, all.audio, all.web, all.ads};
}

void WindowedPlatform::run(Runtime& runtime, const std::function<void()>& between_frames) {
    FramePacer pacer;
    DrawList picture;
    auto last_time = std::chrono::steady_clock::now();
    while (should_run(runtime)) {
        services->window.read_events(runtime.input);
        if (services->window.minimised()) {
            rest_while_minimised(runtime, between_frames);
            // Time spent out of sight must not count, or the pacer would be told of one long gap
            // on return.
            last_time = std::chrono::steady_clock::now();
            continue;
        }

        const auto time = std::chrono::steady_clock::now();
        // `last_time` moves on in every turn, also when no frame is due, so no stretch of time is
        // counted twice.
        const int due = pacer.frames_due(Seconds(time - std::exchange(last_time, time)).count());
        if (due == 0) {
            std::this_thread::sleep_for(Seconds(pacer.seconds_to_next_frame()));
            continue;
        }
        // When several frames are due, all of them run but only the last state is drawn: 3 due
        // make three steps and one picture.
        for (int frame = 0; frame < due; ++frame) {
            runtime.run_frame();
            services->audio.end_frame();
        }
        if (between_frames) between_frames();
        runtime.draw(picture);
        services->renderer.present(picture);
    }
    // Reached whichever of the three reasons in `should_run` ended the loop.
    runtime.end();
}

bool WindowedPlatform::should_run(const Runtime& runtime) const {
    return !runtime.ended() && !services->window.closed() && !quit_signalled();
}

void WindowedPlatform::rest_while_minimised(Runtime& runtime, const std::function<void()>& between_frames) {
    if (device.os != OsKind::desktop) runtime.run_system_pause();
    services->log.write("window: out of sight");
    services->audio.suspend();
    while (should_run(runtime) && services->window.minimised()) {
        // Events must still be read here, since the one that tells of the window's return is what
        // ends this loop. When nothing happens it turns about four times a second.
        services->window.read_events(runtime.input, rest_seconds);
        if (between_frames) between_frames();
    }
    services->log.write("window: in sight");
    services->audio.wake();
}

} // namespace garrison
