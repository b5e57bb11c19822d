#pragma once

#include "app/options.h"
#include "dev/campaign/campaign_options.h"
#include "dev/tour/approvals.h"
#include "platform/headless/headless_platform.h"

namespace garrison {

/// The workshop's command line.
struct WorkshopOptions {
    /// Without --save-dir the saves stay in memory: the workshop never touches the player's own.
    HeadlessOptions headless() const {
        return {.device = game.device("en"),
                .start_time = DateTime::from_unix(now),
                .data_folders = {game.data_folder()},
                .save_folder = game.save_dir,
                .verbose = game.verbose};
    }

    Options game;
    std::uint64_t seed = 1;
    double now = HeadlessOptions{}.start_time.unix_seconds();
    bool with_window = false; ///< For the benchmark.
    bool bunker_only = false; ///< For the benchmark: the full bunker's frames alone, to set two builds side by side.
};

struct TourOptions {
    std::string folder;
    std::string only; ///< Takes just the legs whose name contains this.
    Approvals approvals;
};

struct WindowCommand {
    std::string transition; ///< Taken once the game has loaded.
    std::string trust;      ///< A file of certificate authorities for the web, in place of the system's.
    bool ask = false;       ///< Answers the questions of `drive` on stdin.
};

struct MonkeyOptions {
    int frames = 200'000;
    std::string spoil; ///< "saves", "tables" or nothing.
    std::optional<std::string> fault_picture;
    bool list_types = false;
};

// One function and one file for each command. The result is the exit code.

int run_drive(const WorkshopOptions& options);
int run_window(const WorkshopOptions& options, const WindowCommand& command);
int run_bench(const WorkshopOptions& options);
int run_check_data(const WorkshopOptions& options);
int run_campaign(const WorkshopOptions& options, const CampaignOptions& campaign);
void add_campaign_options(CLI::App& command, CampaignOptions& options);
int run_tour(const WorkshopOptions& options, const TourOptions& tour);
int run_monkey(const WorkshopOptions& options, const MonkeyOptions& monkey);
int run_kills(const WorkshopOptions& options, int kills);

} // namespace garrison
