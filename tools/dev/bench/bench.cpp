/*
 * Measures how fast the game runs and how much memory it takes, prints the figures and fails if
 * one exceeds its budget. run_bench() builds scenes at several sizes, FrameCosts times their
 * frames, and a shared Report prints the results and counts the misses that decide the exit
 * status. The figures are also gathered as JSON, printed last. The order matters for memory: the
 * process's peak is read after the scenes have run and before a window is opened.
 */
#include "art/atlas.h"
#include "dev/bench/measures.h"
#include "dev/bench/scene.h"
#include "dev/bench/window_bench.h"
#include "dev/commands.h"
#include "platform/render/atlas_page.h"
#include "platform/system.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace garrison {
namespace {

using Json = nlohmann::ordered_json;

namespace budget {
// These are upper limits: a figure equal to its limit still passes.
constexpr double median_ms = 0.5;
constexpr double p999_ms = 4;
constexpr double draw_calls = 20;
constexpr double growth = 4; ///< Of the median, from a quarter of the size to all of it.
constexpr double window_to_bare = 1.25;
constexpr double minimised_percent = 1;
constexpr double launch_seconds = 1;
constexpr double texture_megabytes = 144; ///< 133 now: the maps' names have a frame of their own, over the flags.
constexpr double other_megabytes = 100;
} // namespace budget

constexpr int full_floors = 60;
constexpr int full_officers = 250;
constexpr int full_units = 300;
constexpr int warm_up_frames = 2 * frame_rate;
// Long enough to give the 99.9th percentile some substance: at 60 frames a second it is 12000
// frames, of which about 12 are slower.
constexpr int measured_frames = 200 * frame_rate;
constexpr int window_frames = 3 * frame_rate;
constexpr int pause_taps = 20;

/// Prints figures and holds them against their budgets.
class Report {
public:
    /// Returns the figure, rounded as it was printed.
    double figure(std::string_view name, double value, std::optional<double> limit = {}) {
        constexpr int name_width = 52;
        // Only for display and the JSON. The limit is checked against the exact value, so 0.5004
        // is shown as 0.5 and still misses a budget of 0.5.
        const double shown = std::round(value * 1000) / 1000;
        std::cout << "  " << std::left << std::setw(name_width) << name << std::setw(9) << shown;
        if (limit) std::cout << "at most " << *limit;
        if (limit && value > *limit) {
            std::cout << "  OVER BUDGET";
            ++misses;
        }
        // Flushed so that the figure can be seen while the next, long measurement runs.
        std::cout << '\n' << std::flush;
        return shown;
    }

    // Summed over all reports; anything but 0 makes the program fail.
    int misses = 0;
};

/// Step and draw list of each frame, saves included.
struct FrameCosts {
    explicit FrameCosts(Scene& scene) {
        // Negative frames are the warm-up: they run like the others but are not recorded.
        for (int frame = -warm_up_frames; frame < measured_frames; ++frame) {
            // Stays outside the stopwatch, so the work of keeping the scene going is not charged
            // to the game.
            scene.prepare_frame();
            const Stopwatch watch;
            scene.player.frames();
            const DrawList& list = scene.player.draw();
            // Taken before the results are stored, so the bookkeeping below is not timed.
            const Duration cost = watch.elapsed();
            if (frame < 0) continue;
            wall.push_back(cost.wall);
            processor.push_back(cost.processor);
            draw_calls = std::max(draw_calls, static_cast<int>(list.batches.size()));
        }
    }

    std::vector<double> wall;
    std::vector<double> processor;
    int draw_calls = 0; ///< In the worst frame.
};

/// Makes a scene at a share of its full size.
using SceneMaker = std::function<std::unique_ptr<Scene>(double size)>;

// Runs a scene at a quarter, half and full size. Each size overwrites the figures of the one
// before, so the JSON describes the full size, while the printout and the budget checks cover
// every size that is run.
Json report_frames(Report& report, const char* name, const SceneMaker& make, bool full_size_only = false) {
    Json figures;
    std::vector<double> medians;
    for (const double size : {0.25, 0.5, 1.0}) {
        if (full_size_only && size < 1) continue;
        const std::unique_ptr<Scene> scene = make(size);
        const FrameCosts costs(*scene);
        std::cout << name << ": " << scene->description() << '\n';
        figures["median_ms"] = report.figure("median, ms", median(costs.wall), budget::median_ms);
        figures["p999_ms"] = report.figure("99.9th percentile, ms", percentile(costs.wall, 0.999), budget::p999_ms);
        // Growth is computed from processor time, which suffers less from other programs than
        // elapsed time does.
        report.figure("median of processor time, ms", medians.emplace_back(median(costs.processor)));
        report.figure("99.9th percentile of processor time, ms", percentile(costs.processor, 0.999));
        report.figure("most processor time, ms", percentile(costs.processor, 1));
        report.figure("most draw calls", costs.draw_calls, budget::draw_calls);
        figures["draw_calls"] = costs.draw_calls;
    }
    // Four times the load may cost up to four times as much: medians of 0.05 and 0.15 ms give 3.
    // With the full size alone, first and last are the same median and the ratio is 1.
    figures["growth"] =
        report.figure("full size against quarter size", medians.back() / medians.front(), budget::growth);
    return figures;
}

/// The taps' frames are held to the budget of the slowest frames of the scenes above; the one slowest tap of each kind
/// is shown but not held, since a loaded machine can take a few milliseconds from any one frame.
Json report_pause_taps(Report& report, const WorkshopOptions& options) {
    // The last argument keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0); // It asks for sound at the pace of a real device.
    const PauseTaps taps = measure_pause_taps(options.headless(), options.seed, full_units, pause_taps);
    std::cout << "Pause and resume taps in the full battle, its sounds going to the mixer\n";
    const auto each = [](const std::vector<double>& frames) {
        std::ostringstream list;
        for (const double frame : frames) list << ' ' << std::fixed << std::setprecision(2) << frame;
        return list.str();
    };
    std::cout << "  pause taps' frames, ms:" << each(taps.pauses)
              << "\n  resume taps' frames, ms:" << each(taps.resumes) << '\n';
    Json figures;
    figures["pause_median_ms"] = report.figure("median pause tap, ms", median(taps.pauses));
    // With 20 taps, 0.95 stands for 19 of them, so another value of pause_taps changes how many
    // slow taps are left out.
    figures["pause_ms"] =
        report.figure("pause taps but the slowest, most ms", percentile(taps.pauses, 0.95), budget::p999_ms);
    report.figure("slowest pause tap, ms", percentile(taps.pauses, 1));
    figures["resume_median_ms"] = report.figure("median resume tap, ms", median(taps.resumes));
    figures["resume_ms"] =
        report.figure("resume taps but the slowest, most ms", percentile(taps.resumes, 0.95), budget::p999_ms);
    report.figure("slowest resume tap, ms", percentile(taps.resumes, 1));
    return figures;
}

double texture_megabytes() {
    double bytes = 0;
    for (int page = 0; page < atlas_pages; ++page) {
        const auto [width, height] = AtlasPage(resource_folder() + "/atlas", page).size();
        // The leading 1.0 makes the whole product floating-point, so large pages cannot overflow
        // an int.
        bytes += 1.0 * width * height * sizeof(Pixel);
    }
    return bytes / megabyte;
}

Json report_memory(Report& report) {
    std::cout << "Memory\n";
    // VmHWM is the kernel's record of the highest resident memory of this process. It never falls
    // on its own, so everything run earlier counts towards it.
    return {{"textures_mb", report.figure("textures, MB", texture_megabytes(), budget::texture_megabytes)},
            {"other_mb", report.figure("peak of all the above, without a window, MB", memory_of(getpid(), "VmHWM"),
                                       budget::other_megabytes)}};
}

// Adds its ratio to the figures the scene already has, and returns the cost because the caller
// needs to know where the textures lie. A game frame of 5 ms over 4 ms of bare triangles gives
// 1.25, which just passes.
WindowCost report_window(Report& report, const char* name, Scene& scene, Json& figures) {
    const WindowCost cost = measure_window(scene, window_frames);
    std::cout << name << " in the window" << (cost.textures_in_main_memory ? ", drawn by the processor\n" : "\n");
    report.figure("the game's frame, ms", cost.game);
    report.figure("its triangles alone, ms", cost.bare);
    figures["window_to_bare"] = report.figure("ratio", cost.game / cost.bare, budget::window_to_bare);
    return cost;
}

void keep_save(Scene& scene, const TemporaryFolder& copy) {
    // The game quits before its files are copied, so the copy is not taken from a running game.
    scene.player.quit();
    std::filesystem::copy(scene.saves.path(), copy.path());
}

// Starts the program on the saves kept by keep_save(), which must therefore have filled the
// folder.
Json report_program(Report& report, const Options& options, const TemporaryFolder& saves,
                    bool textures_in_main_memory) {
    const Launch launch = measure_launch(saves.path());
    // When the processor does the drawing, textures count as the program's private memory and are
    // taken off: 230 MB with 133 MB of textures leaves 97.
    const double other_megabytes = launch.private_megabytes - (textures_in_main_memory ? texture_megabytes() : 0);
    std::cout << "The program, with the full bunker's save\n";
    Json figures;
    figures["launch_s"] = report.figure("launch to tap-to-start, s", launch.seconds, budget::launch_seconds);
    report.figure("processor time of its main thread, s", launch.processor_seconds);
    figures["other_mb"] =
        report.figure("peak memory beside textures and code, MB", other_megabytes, budget::other_megabytes);
    figures["minimised_percent"] = report.figure("processor load while minimised, %",
                                                 100 * measure_minimised_load(options), budget::minimised_percent);
    return figures;
}

} // namespace

int run_bench(const WorkshopOptions& options) {
    // Rounds to the nearest whole number, halves upwards: a quarter of 250 officers is 62.5 and
    // becomes 63.
    const auto part = [](int full, double size) { return static_cast<int>(std::lround(full * size)); };
    // The makers refer to local variables of this function and must not outlive it.
    const SceneMaker bunker = [&](double size) {
        return bunker_scene(options.headless(), options.seed, part(full_floors, size), part(full_officers, size));
    };
    const SceneMaker battle = [&](double size) {
        return battle_scene(options.headless(), options.seed, part(full_units, size));
    };
    const SceneMaker quests = [&](double size) { return quest_scene(options.headless(), options.seed, size); };

    Report report;
    Json figures;
    if (options.bunker_only) {
        // The short run measures the full size alone and skips the other scenes, memory and the
        // window.
        figures["bunker"] = report_frames(report, "Bunker", bunker, true);
        std::cout << figures << '\n';
        return report.misses == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    figures["bunker"] = report_frames(report, "Bunker", bunker);
    figures["battle"] = report_frames(report, "Battle", battle);
    figures["quests"] = report_frames(report, "Quest claims", quests);
    figures["pause_taps"] = report_pause_taps(report, options);
    // Has to stay after the scenes, whose peak it reports, and before the window, whose memory
    // would be added to it.
    figures["memory"] = report_memory(report);
    if (options.with_window) {
        setenv("SDL_AUDIODRIVER", "dummy", 0); // The sounds are loaded and mixed all the same.
        // The temporary scene lives until the end of this statement, so it is gone before the next
        // one is built.
        const WindowCost cost = report_window(report, "Battle", *battle(1), figures["battle"]);
        report_window(report, "Bunker", *bunker(1), figures["bunker"]);
        // Must outlive report_program(), which launches the program from it.
        const TemporaryFolder saves;
        keep_save(*bunker(1), saves);
        figures["program"] = report_program(report, options.game, saves, cost.textures_in_main_memory);
    }
    figures["misses"] = report.misses;
    // Printed on a single line at the end, apart from the readable figures above.
    std::cout << figures << '\n';
    return report.misses == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace garrison
