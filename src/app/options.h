#pragma once

#include "engine/platform.h"

namespace CLI {
class App;
} // namespace CLI

namespace garrison {

/// The command-line options that the game and the workshop share.
struct Options {
    /// `default_language` holds when none was given.
    Device device(const std::string& default_language) const;
    /// Throws when the folder does not hold the game's data.
    std::string data_folder() const;

    std::optional<std::string> save_dir;
    std::optional<std::string> data_dir;
    std::optional<std::string> lang;
    OsKind os = OsKind::desktop;
    std::optional<std::pair<int, int>> display; ///< Width and height.
    bool debug_keys = false;
    bool verbose = false;
};

void add_options(CLI::App& command_line, Options& options);

/// Reads the command line and then runs `program`, whose result is the exit code. A bad option or an exception
/// becomes one line on stderr and a failing code.
int run_program(CLI::App& command_line, int argc, const char* const* argv, const std::function<int()>& program);

} // namespace garrison
