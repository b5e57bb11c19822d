/*
 * Builds the workshop's command line, lets the arguments pick one subcommand, and runs the
 * function behind it. Parsing runs no command itself: a subcommand's callback only stores its
 * function in `chosen`, and the lambda handed to `run_program` calls it with the shared options.
 * The option structs are locals of `main` that the parser and the command lambdas hold by
 * reference, so they must stay alive until the command returns.
 */
#include "dev/commands.h"
#include "dev/driver.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace garrison;
    CLI::App command_line("Deep Garrison's workshop: the game without a window, and in one for tests");
    // Exactly one subcommand must be given, which is what guarantees that `chosen` is set once
    // parsing succeeds. Subcommands inherit `fallthrough` when they are created, so it has to be
    // set before the first `add_command`. It hands an option that a subcommand does not know up to
    // this level: `drive --seed 5` works like `--seed 5 drive`.
    command_line.require_subcommand(1)->fallthrough();

    WorkshopOptions options;
    add_options(command_line, options.game);
    command_line.add_option("--seed", options.seed, "Seeds the random numbers")->type_name("N");
    command_line.add_option("--now", options.now, "Where the simulated clock starts")->type_name("UNIX_SECONDS");

    using Command = std::function<int(const WorkshopOptions&)>;
    // Empty until a subcommand's callback fills it; calling it before the parse would throw
    // `std::bad_function_call`.
    Command chosen = nullptr;
    // The callback copies `command`, because the parameter may refer to a temporary that is gone
    // when parsing starts, but takes `chosen` by reference, because it must write to the variable
    // in `main`.
    const auto add_command = [&](const char* name, const Command& command, const char* help) {
        return command_line.add_subcommand(name, help)->callback([&chosen, command] { chosen = command; });
    };
    add_command("drive", run_drive, "Plays the commands on stdin and answers each with a line of JSON")
        ->footer(Driver::commands);
    add_command("check-data", run_check_data, "Names file and line of every fault in the tables, maps and texts");
    CLI::App* bench_command =
        add_command("bench", run_bench, "Measures frames and memory against their budgets; use the release build");
    bench_command->add_flag("--window", options.with_window,
                            "Also measure the window and the launch, which needs a display");
    bench_command->add_flag("--bunker-only", options.bunker_only,
                            "Measures the full bunker's frames alone, for rounds that take two builds in turn");

    // Captured by reference below, as the options are bound and the lambda is made before parsing
    // fills in any value; a copy would keep the defaults.
    WindowCommand window;
    CLI::App* window_command = add_command(
        "window", [&window](const auto& shared) { return run_window(shared, window); },
        "Plays the real game in its window, on the real clock, web and browser, with fresh saves unless --save-dir");
    window_command->add_option("--transition", window.transition, "Takes this transition once the game has loaded")
        ->type_name("NAME");
    // `ExistingFile` is tested while parsing, so a wrong path ends the program before any window
    // opens.
    window_command->add_option("--trust", window.trust, "Trusts the certificate authorities in this file alone")
        ->type_name("PEM")
        ->check(CLI::ExistingFile);
    window_command->add_flag(
        "--ask", window.ask,
        "Answers the questions state, layout, file and wait on stdin as drive does, between frames");

    CampaignOptions campaign;
    CLI::App* campaign_command = add_command(
        "campaign", [&campaign](const auto& shared) { return run_campaign(shared, campaign); },
        "Plays the whole game and judges its balance");
    add_campaign_options(*campaign_command, campaign);

    TourOptions tour;
    CLI::App* tour_command = add_command(
        "tour", [&tour](const auto& shared) { return run_tour(shared, tour); },
        "Writes a picture of every screen, dialog, popup and sprite");
    tour_command->add_option("DIR", tour.folder, "Where the pictures go")->required();
    tour_command->add_option("--only", tour.only, "Takes just the legs whose name contains this")->type_name("TEXT");
    tour_command->add_option("--approved", tour.approvals.file, "Holds each state to its fingerprint in this file")
        ->type_name("FILE");
    tour_command
        ->add_option("--draw", tour.approvals.draw, "Paints the states named in this file, one a line, to DIR/drawn")
        ->type_name("FILE");
    tour_command
        ->add_option("--beside", tour.approvals.beside,
                     "Paints each drawn state beside its picture in this folder, to DIR/beside")
        ->type_name("DIR");

    MonkeyOptions monkey;
    CLI::App* monkey_command = add_command(
        "monkey", [&monkey](const auto& shared) { return run_monkey(shared, monkey); },
        "Plays at random, one game for each seed, and checks the rules");
    monkey_command->add_option("--frames", monkey.frames, "How long it plays")->type_name("N");
    monkey_command->add_option("--spoil", monkey.spoil, "Plays on absurd files, and looks only for crashes and hangs")
        ->check(CLI::IsMember({"saves", "tables"}));
    monkey_command->add_option("--shot", monkey.fault_picture, "Writes the display at a fault")->type_name("PNG");
    monkey_command->add_flag("--list-types", monkey.list_types, "Names every type of actor that it met");

    // Stays at 1000 unless `--count` overwrites it.
    int kills = 1000;
    add_command(
        "kills", [&kills](const auto& shared) { return run_kills(shared, kills); },
        "Kills a game that plays and saves, again and again, and checks what it left")
        ->add_option("--count", kills, "How often")
        ->type_name("N");

    return run_program(command_line, argc, argv, [&] { return chosen(options); });
}
