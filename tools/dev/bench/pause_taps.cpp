#include "campaign/battle/battle.h"
#include "campaign/battle/hud/fight_ui_paused.h"
#include "dev/bench/measures.h"
#include "dev/bench/scene.h"
#include "foundation/buttons/btn_pause.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/system.h"

#include <thread>

namespace garrison {
namespace {

/// Long enough for the menu to slide in and for the sounds around it to be heard.
constexpr int frames_between_taps = frame_rate / 2;

bool running() {
    const Battle* battle = current_battle();
    return battle && battle->phase() == BattlePhase::running;
}

/// Milliseconds of a frame with its picture, as the window's loop runs it.
double timed_frame(Scene& scene, MixerAudio& mixer, const std::function<void()>& frame) {
    const Stopwatch watch;
    frame();
    mixer.end_frame();
    scene.player.draw();
    return watch.elapsed().wall;
}

/// The slower of the tap's press and release, or the frame in which the battle pauses or runs again when that comes
/// later: the resume button lets its menu slide out first.
double tap_frame(Scene& scene, MixerAudio& mixer, const Actor& button, bool to_run) {
    const Vec2 point = on_display(button.box().centre());
    double slowest = timed_frame(scene, mixer, [&] { scene.player.press(point); });
    slowest = std::max(slowest, timed_frame(scene, mixer, [&] { scene.player.release(point); }));
    for (int frame = 0; frame < frame_rate && running() != to_run; ++frame) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / frame_rate);
        const double cost = timed_frame(scene, mixer, [&] { scene.player.frames(); });
        if (running() == to_run) slowest = std::max(slowest, cost);
        std::this_thread::sleep_until(next);
    }
    if (running() != to_run) throw std::runtime_error("the tap did not pause or resume the battle");
    return slowest;
}

/// The battle's frames at the pace of the wall clock, so that the mixer's thread plays them as a window would, with
/// the sounds that they start and the mixer told of each. The scene is kept busy while the battle runs.
void play(Scene& scene, MixerAudio& mixer, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / frame_rate);
        if (running()) scene.prepare_frame();
        scene.player.frames();
        mixer.end_frame();
        scene.player.draw();
        std::this_thread::sleep_until(next);
    }
}

} // namespace

PauseTaps measure_pause_taps(HeadlessOptions options, std::uint64_t seed, int units, int taps) {
    MixerAudio mixer(resource_folder() + "/sounds");
    // Loaded before the game starts, as the window does, or the game's start waits for them.
    for (const AudioGroup group : {AudioGroup::music, AudioGroup::actions}) mixer.load(group);
    while (!mixer.is_loaded(AudioGroup::music) || !mixer.is_loaded(AudioGroup::actions))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    options.audio = &mixer;
    const std::unique_ptr<Scene> scene = battle_scene(options, seed, units);
    // The fight's sounds load meanwhile, and the music starts.
    for (int second = 0; second < 10 && !mixer.is_loaded(AudioGroup::fight); ++second) play(*scene, mixer, frame_rate);
    if (!mixer.is_loaded(AudioGroup::fight)) throw std::runtime_error("the fight's sounds did not load");
    play(*scene, mixer, frame_rate);

    PauseTaps costs;
    for (int tap = 0; tap < taps; ++tap) {
        const BtnPause* pause = first<BtnPause>();
        if (!pause || !running()) throw std::runtime_error("the battle does not run on after its pause menu");
        costs.pauses.push_back(tap_frame(*scene, mixer, *pause, false));
        play(*scene, mixer, frames_between_taps);
        const auto* resume =
            first<FightUiButtonPause>([](const auto& choice) { return choice.cmd == PauseCommand::resume; });
        if (!resume) throw std::runtime_error("the pause menu shows no resume button");
        costs.resumes.push_back(tap_frame(*scene, mixer, *resume, true));
        play(*scene, mixer, frames_between_taps);
    }
    return costs;
}

} // namespace garrison
