/*
 * Reads the command line, then runs the game in a window until the platform's loop returns.
 */
#include "app/make_game.h"
#include "app/windowed_options.h"
#include "foundation/game.h"

#include <CLI/CLI.hpp>

#include <random>

namespace garrison {
namespace {

int play(const Options& options) {
    catch_signals();
    WindowedPlatform machine(windowed_options(options, options.save_dir ? *options.save_dir : user_save_folder()));
    // The game is a temporary that lives until run() returns, so it is destroyed before the
    // machine it runs on.
    machine.run(*make_game(machine.platform(), std::random_device()()));
    return EXIT_SUCCESS;
}

} // namespace
} // namespace garrison

int main(int argc, char** argv) {
    using namespace garrison;
    CLI::App command_line(game_title);
    Options options;
    add_options(command_line, options);
    return run_program(command_line, argc, argv, [&] { return play(options); });
}
