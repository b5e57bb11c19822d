/*
 * Builds the simulated parts from one set of options and hands them out together as a `Platform`.
 * Each frame moves the clock and the recording before the game runs, so the game already sees the
 * new time. Saves, clock and log carry over from one game to the next.
 */
#include "platform/headless/headless_platform.h"

#include "engine/runtime.h"
#include "platform/saves/disk_saves.h"

namespace garrison {
namespace {

std::unique_ptr<SaveFiles> open_saves(const std::optional<std::string>& folder) {
    if (!folder) return std::make_unique<MemorySaves>();
    return std::make_unique<DiskSaves>(std::make_unique<Directory>(*folder));
}

} // namespace

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : device(options.device), atlas_pages(options.atlas_pages), clock(options.start_time), log(options.verbose),
      data(options.data_folders), saves(open_saves(options.save_folder)), audio(options.sound_folder),
      heard_by(options.audio ? options.audio : &audio), web(options.atlas_pages),
      ads(options.device, options.clip_art) {}

Platform HeadlessPlatform::platform() {
    // `device` is public and may have changed since construction, so the ads are given its present
    // value.
    ads.move_to_device(device);
    return {device, atlas_pages, clock, log, data, *saves, *heard_by, web, ads};
}

void HeadlessPlatform::run_frame(Runtime& runtime) {
    clock.advance_frame();
    audio.advance_frame();
    runtime.run_frame();
}

void HeadlessPlatform::forget_game() {
    audio.reset();
    web.abandon();
    ads.abandon();
}

} // namespace garrison
