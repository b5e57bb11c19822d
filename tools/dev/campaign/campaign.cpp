/*
 * Adds the campaign command's options and runs it, either as staged trials or as a scripted
 * player's whole game. The option callbacks write into the caller's CampaignOptions, which must
 * therefore outlive the parsing. A campaign ends with a summary, a line for each missed target and
 * the result as JSON, and its exit code fails if anything was missed.
 */
#include "dev/campaign/scripted_player.h"
#include "dev/campaign/trials.h"
#include "dev/commands.h"
#include "dev/headless_game.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace garrison {
namespace {

template <Vocabulary Word>
CLI::IsMember one_of() {
    // Takes the allowed words from the same table that parse reads, so a new enumerator's spelling
    // is accepted here too.
    return CLI::IsMember(std::vector<std::string>(spellings<Word>.begin(), spellings<Word>.end()));
}

/// The targets are those of a player who has every aid and no bad luck.
bool is_judged(const CampaignOptions& options) {
    return !options.until_level && !options.mishap && std::ranges::count(options.without.values, true) == 0;
}

} // namespace

void add_campaign_options(CLI::App& command, CampaignOptions& options) {
    const auto do_without = [&options](const std::vector<std::string>& aids) {
        // The check on the option has turned unknown words away before this runs, so parse finds
        // each of them.
        for (const std::string& aid : aids) options.without[*parse<Aid>(aid)] = true;
    };
    const auto set_mishap = [&options](const std::string& name) { options.mishap = parse<Mishap>(name); };
    const auto set_level = [&options](int level) { options.until_level = level; };
    command.add_option_function<int>("--until-level", set_level, "Stops there; --save-dir keeps the save");
    command.add_option_function<std::vector<std::string>>("--without", do_without, "Plays without these aids")
        ->check(one_of<Aid>());
    command.add_option_function<std::string>("--mishap", set_mishap, "Strikes at the levels 4, 12, 35 and 70")
        ->check(one_of<Mishap>());
    command.add_flag("--trials", options.trials, "Stages battles to measure what each aid adds");
}

int run_campaign(const WorkshopOptions& options, const CampaignOptions& campaign) {
    // Trials need no campaign game, so this comes before one is created and before the save folder
    // is looked at.
    if (campaign.trials) return run_trials(options.headless(), options.seed) ? EXIT_SUCCESS : EXIT_FAILURE;

    HeadlessGame game(options.headless(), options.seed);
    game.machine.log.recording = false;
    game.machine.audio.recording = false;
    // An existing save would let the player start partway, and the journal's figures would not be
    // those of a whole campaign.
    if (game.machine.saves->exists("user.dat")) throw std::runtime_error("a campaign needs an empty --save-dir");

    ScriptedPlayer player(game, campaign);
    const bool arrived = player.play();
    player.journal.print_summary();
    std::vector<std::string> missed;
    // With a level to stop at, a mishap or an aid left out, the targets do not apply, and only
    // arriving decides the exit code.
    if (is_judged(campaign)) missed = player.journal.missed_targets();
    if (!arrived) missed.emplace_back("the player gets to the end");
    for (const std::string& target : missed) std::printf("MISSED: %s\n", target.c_str());
    // Without an indent, dump() writes the whole result on a single line.
    std::puts(player.journal.result().dump().c_str());
    game.quit();
    return missed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace garrison
