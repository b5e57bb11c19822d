/*
 * Measures the game against a real display in three ways. Frames of a scene are timed in turns
 * with a bare submission of the same triangles, a minimised game's processor time is sampled from
 * a second thread, and the real program is started several times as a child process. The frame and
 * load measurements run inside this process, while a launch is followed through the child's output
 * and its /proc figures.
 */
#include "dev/bench/window_bench.h"

#include "app/make_game.h"
#include "app/windowed_options.h"
#include "art/atlas.h"
#include "dev/bench/measures.h"
#include "dev/bench/scene.h"
#include "platform/sdl/background.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "platform/system.h"

#include <SDL_opengl.h>

#include <csignal>
#include <thread>

namespace garrison {
namespace {

// An odd number, so that the sorted launches have one in the middle.
constexpr int launches = 5;

/// A frame in the very form that SDL takes, so that showing it is no work of the game's.
class BareFrame {
public:
    BareFrame(const DrawList& list, Renderer& renderer, float scale) : target(&renderer.native()) {
        for (const DrawList::Batch& batch : list.batches) {
            // An empty batch would only add a draw call that shows nothing.
            if (batch.index_count == 0) continue;
            Call& call = calls.emplace_back(Call{&renderer.native(batch.texture), batch.blend});
            renderer.convert(list, batch, scale, call.geometry);
        }
    }

    // Submits the calls in the order of the list's batches, since later ones are painted over
    // earlier ones.
    void present() const {
        SDL_RenderClear(target);
        for (const Call& call : calls) call.geometry.submit(*target, *call.texture, call.blend);
        SDL_RenderPresent(target);
    }

private:
    struct Call {
        SDL_Texture* texture;
        Blend blend;
        Renderer::Geometry geometry;
    };

    SDL_Renderer* target;
    std::vector<Call> calls;
};

// Asks the current OpenGL context for its renderer's name and looks for Mesa's software
// rasterisers. Without the function or a context there is no name to ask for, and the answer is
// true.
bool drawn_by_the_processor() {
    const auto gl_string = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    if (!gl_string || !SDL_GL_GetCurrentContext()) return true;
    const std::string_view name = reinterpret_cast<const char*>(gl_string(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void send_minimised() {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
}

void send_quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

Launch launch_once(const std::string& save_folder) {
    // The shell tells its number and becomes the game. The names reach it as variables, whatever they contain.
    SDL_setenv("GARRISON_PROGRAM", (resource_folder() + "/../../bin/deep-garrison").c_str(), 1);
    SDL_setenv("GARRISON_SAVES", save_folder.c_str(), 1);
    const Stopwatch watch;
    // Since exec keeps the process number, the number echoed first is the game's own. Closing the
    // handle waits for that process to end.
    const SdlHandle<std::FILE, pclose> log(
        popen(R"(echo $$; exec "$GARRISON_PROGRAM" --verbose --save-dir "$GARRISON_SAVES" 2>&1)", "r"));
    std::array<char, 512> line{};
    const auto read_line = [&] { return log && std::fgets(line.data(), line.size(), log.get()); };
    const int process = read_line() ? std::stoi(line.data()) : 0;
    while (read_line()) {
        if (std::string_view(line.data()).find("FINISHED LOADING") == std::string_view::npos) continue;
        // Taken while the process still lives, because its files in /proc go when it does.
        const Launch launch{watch.elapsed().wall / 1000, main_thread_seconds(process),
                            memory_of(process, "VmHWM") - memory_of(process, "RssFile")};
        // Must come before the return: closing the log there would otherwise wait for a game that
        // goes on running.
        kill(process, SIGTERM);
        return launch;
    }
    // The output ended without the sign, so the buffer still holds the last line that was read,
    // often the reason.
    throw std::runtime_error(std::string("the game does not start: ") + line.data());
}

} // namespace

WindowCost measure_window(Scene& scene, int frames) {
    Window window("Benchmark", scene.player.machine.device);
    Renderer renderer(window.native(), window.logical_size());
    renderer.load_atlas(resource_folder() + "/atlas", atlas_pages);
    // With the refresh awaited, both medians would show the display's pace and not the work.
    SDL_RenderSetVSync(&renderer.native(), 0);

    std::vector<double> game;
    std::vector<double> bare;
    Input unheard; // A hand on the real mouse must not disturb the scene.
    for (int frame = 0; frame < frames; ++frame) {
        scene.prepare_frame();
        // Started after the scene has been topped up, so that the benchmark's own preparation is
        // not charged to the game.
        const Stopwatch game_watch;
        window.read_events(unheard);
        scene.player.frames();
        const DrawList& list = scene.player.draw();
        renderer.present(list);
        game.push_back(game_watch.elapsed().wall);

        // Converted between the two timings, so that neither of them includes it.
        const BareFrame same(list, renderer, static_cast<float>(renderer.letterbox().scale));
        const Stopwatch bare_watch;
        same.present();
        bare.push_back(bare_watch.elapsed().wall);
    }
    return {median(game), median(bare), drawn_by_the_processor()};
}

// Runs the game on this thread while a background one directs it: a second to settle, the
// minimising, another second, two seconds of measuring, then the quit event that ends run(). The
// future is read only after that.
double measure_minimised_load(const Options& options) {
    constexpr std::chrono::seconds settling{1};
    constexpr std::chrono::seconds measured{2};
    const TemporaryFolder saves;
    WindowedPlatform machine(windowed_options(options, saves.path()));
    auto load = in_background([&] {
        std::this_thread::sleep_for(settling);
        send_minimised();
        std::this_thread::sleep_for(settling);
        // std::clock adds up the processor time of all the process's threads, and the sleeping one
        // adds next to nothing. A tenth of a second used in the two measured gives 0.05.
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(measured);
        const auto seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        send_quit();
        return seconds / measured.count();
    });
    machine.run(*make_game(machine.platform(), 1));
    return load.get();
}

Launch measure_launch(const std::string& save_folder) {
    std::array<Launch, launches> tries;
    for (Launch& launch : tries) launch = launch_once(save_folder);
    // Sorted by duration alone, so the other figures are those of the launch with the median time,
    // not medians of their own.
    std::ranges::sort(tries, {}, &Launch::seconds);
    return tries[launches / 2];
}

} // namespace garrison
