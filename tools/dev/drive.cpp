/*
 * Answers commands from standard input, one line each, until a quit, a signal or the end of input;
 * the flush lets a piping program read each answer before its next command.
 */
#include "dev/commands.h"
#include "dev/driver.h"
#include "dev/headless_game.h"
#include "platform/system.h"

#include <iostream>

namespace garrison {

int run_drive(const WorkshopOptions& options) {
    catch_signals();
    HeadlessGame player(options.headless(), options.seed);
    player.machine.log.recording = false;
    player.machine.audio.recording = false;

    Driver driver(player);
    for (std::string line; !driver.finished() && !quit_signalled() && std::getline(std::cin, line);) {
        std::cout << driver.answer(line) << '\n' << std::flush;
    }
    player.quit();
    return EXIT_SUCCESS;
}

} // namespace garrison
