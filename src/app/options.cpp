/*
 * Turns the command line into an Options, and that into the device and folders the platform needs.
 * add_options() registers callbacks that check a value where needed and store it while the command
 * line is parsed; a bad value throws CLI::ValidationError. run_program() does the parsing, calls
 * the program afterwards and turns exceptions from either into an exit code.
 */
#include "app/options.h"

#include "foundation/text/translation.h"
#include "platform/console.h"
#include "platform/system.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace garrison {
namespace {

constexpr int exit_bad_option = 2;
constexpr int min_display_side = 100;
constexpr int max_display_side = 8192;

/// A phone system's version as one number.
constexpr int packed_version(int major, int minor) { return major << 24 | minor << 12; }

// Supplies a phone's version and display, which --display may replace later; desktop keeps the
// defaults of Device. Version 16.4 packs to 16 << 24 | 4 << 12, which is 268451840.
Device typical_device(OsKind os) {
    switch (os) {
    case OsKind::android:
        return {.os = os, .os_version = packed_version(13, 0), .display_width = 720, .display_height = 1280};
    case OsKind::ios:
        return {.os = os, .os_version = packed_version(16, 4), .display_width = 750, .display_height = 1334};
    case OsKind::desktop: break;
    }
    return {};
}

OsKind parse_device(const std::string& name) {
    if (name == "desktop") return OsKind::desktop;
    if (name == "android") return OsKind::android;
    if (name == "ios") return OsKind::ios;
    throw CLI::ValidationError("--device", name + " is not desktop, android or ios");
}

std::string parse_language(const std::string& code) {
    if (std::ranges::find(game_languages, code) == game_languages.end()) {
        throw CLI::ValidationError("--lang", code + " is not en or de");
    }
    return code;
}

std::optional<int> parse_side(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text, so "720px" is refused. Empty text and a number too
    // large for an int leave side at 0, which the range check below refuses.
    if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
    return side >= min_display_side && side <= max_display_side ? std::optional(side) : std::nullopt;
}

std::pair<int, int> parse_display(const std::string& text) {
    // Splits at the first x: "720x1280" gives 720 and 1280, while "720x1280x2" fails because
    // "1280x2" is not a whole number.
    if (const std::size_t cross = text.find('x'); cross != std::string::npos) {
        const std::optional<int> width = parse_side(text.substr(0, cross));
        const std::optional<int> height = parse_side(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError("--display", text + " is not a size such as 720x1280, with sides from " +
                                                std::to_string(min_display_side) + " to " +
                                                std::to_string(max_display_side));
}

} // namespace

Device Options::device(const std::string& default_language) const {
    Device chosen = typical_device(os);
    chosen.language = lang.value_or(default_language);
    chosen.debug_keys = debug_keys;
    // Applied last, so that a given display overrides the typical one, on desktop too.
    if (display) std::tie(chosen.display_width, chosen.display_height) = *display;
    return chosen;
}

std::string Options::data_folder() const {
    std::string folder = data_dir.value_or(resource_folder() + "/data");
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("the data folder " + folder + " is missing");
    // Looks for one known file, so that a wrong folder is reported at the start and not when a
    // text is first read.
    if (!std::filesystem::exists(folder + "/language.csv")) {
        throw std::runtime_error("the data folder " + folder + " has no language.csv");
    }
    return folder;
}

void add_options(CLI::App& command_line, Options& options) {
    // The callbacks hold options by reference and run during parsing, so options must outlive the
    // parse.
    const auto add = [&](const char* name, const char* value, const char* help, const auto& store) {
        command_line.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    using Text = const std::string&;
    add("--save-dir", "DIR", "Where the saves are kept", [&](Text text) { options.save_dir = text; });
    add("--data-dir", "DIR", "Where the tables and texts are read", [&](Text text) { options.data_dir = text; });
    add("--lang", "CODE", "The language: en or de", [&](Text text) { options.lang = parse_language(text); });
    add("--device", "KIND", "Behave as on desktop, android or ios",
        [&](Text text) { options.os = parse_device(text); });
    add("--display", "WxH", "A phone's display in pixels", [&](Text text) { options.display = parse_display(text); });
    command_line.add_flag("--debug-keys", options.debug_keys, "Answer the debug keys");
    command_line.add_flag("--verbose", options.verbose, "Write the debug log to stderr");
}

int run_program(CLI::App& command_line, int argc, const char* const* argv, const std::function<int()>& program) {
    try {
        command_line.parse(argc, argv);
        return program();
    } catch (const CLI::Success& help) {
        // Success, which --help throws, is itself a ParseError, so it has to be caught first or
        // asking for help would count as a bad option.
        return command_line.exit(help);
    } catch (const CLI::ParseError& error) {
        report_problem(std::string(error.what()) + " (see --help)");
        return exit_bad_option;
    } catch (const std::exception& error) {
        report_problem(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace garrison
