/*
 * Gathers the settings of the game's window from the command line, the system and the resource
 * folder.
 */
#pragma once

#include "app/clip_art.h"
#include "app/options.h"
#include "art/atlas.h"
#include "platform/sdl/windowed_platform.h"
#include "platform/system.h"

namespace garrison {

inline constexpr const char* game_title = "Deep Garrison";

/// The real machine as this game needs it.
inline WindowedOptions windowed_options(const Options& options, const std::string& save_folder) {
    // options.data_folder() throws when the data is missing, so a wrong folder stops the run
    // before the platform is built. The system's language counts when --lang was not given.
    return {.title = game_title,
            .device = options.device(system_language()),
            .data_folder = options.data_folder(),
            .save_folder = save_folder,
            .atlas_folder = resource_folder() + "/atlas",
            .sound_folder = resource_folder() + "/sounds",
            .atlas_pages = atlas_pages,
            .verbose = options.verbose,
            .clip_art = rewarded_clip};
}

} // namespace garrison
