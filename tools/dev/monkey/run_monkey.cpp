/*
 * Shares a budget of frames among outings with consecutive seeds, plays them one after another in
 * this process and adds up what they saw and how many went wrong. A fault does not stop the run,
 * but makes the exit code a failure.
 */
#include "dev/commands.h"
#include "dev/monkey/outing.h"
#include "foundation/text/strings.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <iostream>

namespace garrison {
namespace {

/// Spoiled files do their harm early, so many short outings find more than a few long ones.
int outing_frames(Spoiled spoiled) { return spoiled == Spoiled::nothing ? 40'000 : 8000; }

/// An outing that takes longer hangs, and SIGALRM ends the process.
constexpr unsigned patience_seconds = 300;

// The frames given are those of one outing, never more than outing_frames allows, so the command
// plays exactly this outing and no second one.
std::string replay_line(const Outing& outing, const MonkeyOptions& monkey) {
    return string_append("garrison-dev monkey --seed ", std::to_string(outing.seed), " --frames ", outing.frames,
                         monkey.spoil.empty() ? "" : " --spoil ", monkey.spoil);
}

void print_sights(const Sights& sights, bool with_types) {
    std::cout << "frames by screen and dialog:";
    for (const auto& [place, frames] : sights.frames_by_place) std::cout << ' ' << place << '=' << frames;
    std::cout << "\nat most " << sights.most_actors << " actors at once, of " << sights.actor_types.size() << " types";
    if (with_types) {
        for (const std::string& type : sights.actor_types) std::cout << ' ' << type;
    }
    std::cout << '\n';
}

} // namespace

int run_monkey(const WorkshopOptions& options, const MonkeyOptions& monkey) {
    // Any text other than "saves" chooses the tables.
    const Spoiled spoiled = monkey.spoil.empty()      ? Spoiled::nothing
                            : monkey.spoil == "saves" ? Spoiled::saves
                                                      : Spoiled::tables;
    Sights sights;
    int faults = 0;
    int left = monkey.frames;
    for (std::uint64_t seed = options.seed; left > 0; ++seed) {
        const Outing outing{seed, std::min(left, outing_frames(spoiled)), spoiled, monkey.fault_picture};
        // Planned frames are subtracted, not played ones, so an outing cut short by a fault is not
        // made up for. With 100'000 frames from seed 7, seeds 7 and 8 get 40'000 each and seed 9
        // gets 20'000.
        left -= outing.frames;
        // Said beforehand, since a crash leaves no time for it.
        std::cout << replay_line(outing, monkey) << std::endl;
        // A new alarm replaces the one before, so each outing has the full time to itself.
        alarm(patience_seconds);
        if (const std::optional<std::string> fault = outing.play(options.headless(), sights)) {
            std::cout << "FAULT: " << *fault << "; replay: " << replay_line(outing, monkey) << " --verbose\n";
            ++faults;
        }
    }
    // Cancels the last alarm, which could otherwise end the process after the work is done.
    alarm(0);
    print_sights(sights, monkey.list_types);
    std::cout << nlohmann::ordered_json{{"frames", sights.frames}, {"faults", faults}} << '\n';
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace garrison
