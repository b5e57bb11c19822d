#include "app/clip_art.h"
#include "app/make_game.h"
#include "app/options.h"
#include "art/atlas.h"
#include "foundation/game.h"
#include "platform/sdl/windowed_platform.h"
#include "platform/system.h"

#include <CLI/CLI.hpp>

#include <random>

namespace garrison {
namespace {

constexpr const char* title = "Deep Garrison";

int play(const Options& options) {
    catch_signals();
    WindowedPlatform machine({.title = title,
                              .device = options.device(system_language()),
                              .data_folder = options.data_folder(),
                              .save_folder = options.save_dir ? *options.save_dir : user_save_folder(),
                              .atlas_folder = resource_folder() + "/atlas",
                              .sound_folder = resource_folder() + "/sounds",
                              .atlas_pages = atlas_pages,
                              .verbose = options.verbose,
                              .clip_art = rewarded_clip});
    machine.run(*make_game(machine.platform(), std::random_device()()));
    return EXIT_SUCCESS;
}

} // namespace
} // namespace garrison

int main(int argc, char** argv) {
    using namespace garrison;
    CLI::App command_line(title);
    Options options;
    add_options(command_line, options);
    return run_program(command_line, argc, argv, [&] { return play(options); });
}
