/*
 * Feeds the command line parser one option and its value at a time and checks both the exit code
 * and whether the game's own function ran. Each refused value gives 2 and must keep that function
 * from being called.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace garrison {
namespace {

TEST(Options, RefusesWhatTheGameDoesNotHaveWithTheBadOptionCode) {
    struct Case {
        std::vector<const char*> words;
        int exit_code;
    };
    const Case cases[] = {
        {{"--lang", "de"}, EXIT_SUCCESS},
        {{"--lang", "en"}, EXIT_SUCCESS},
        {{"--lang", "xx"}, 2},
        {{"--lang", "DE"}, 2},
        {{"--lang", ""}, 2},
        {{"--device", "phone"}, 2},
        {{"--display", "10x10"}, 2},
    };
    for (const Case& given : cases) {
        CLI::App command_line;
        Options options;
        add_options(command_line, options);
        // The first word stands for the program's name, so the parser takes its options from the
        // second on.
        std::vector<const char*> argv{"game"};
        argv.insert(argv.end(), given.words.begin(), given.words.end());
        bool ran = false;
        const int code = run_program(command_line, static_cast<int>(argv.size()), argv.data(), [&] {
            ran = true;
            return EXIT_SUCCESS;
        });
        EXPECT_EQ(code, given.exit_code) << given.words[0] << " " << given.words[1];
        EXPECT_EQ(ran, code == EXIT_SUCCESS);
        if (ran && given.words[0] == std::string_view("--lang")) {
            // The de row shows that the option wins over the en passed here.
            EXPECT_EQ(options.device("en").language, given.words[1]);
        }
    }
}

} // namespace
} // namespace garrison
