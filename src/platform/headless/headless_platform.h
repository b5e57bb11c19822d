#pragma once

#include "platform/data_folders.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_log.h"
#include "platform/headless/scripted_web.h"
#include "platform/headless/simulated_clock.h"
#include "platform/stand_in_ads.h"

#include <memory>

namespace garrison {

class Runtime;

struct HeadlessOptions {
    Device device{};
    DateTime start_time = DateTime::from_unix(1'750'075'200); ///< A Monday, at noon UTC.
    std::vector<std::string> data_folders{};                  ///< Searched in order.
    std::optional<std::string> save_folder{};                 ///< Without one the saves are kept in memory.
    int atlas_pages = 1;
    bool verbose = false;
    ClipArt clip_art{};
    /// The folder of the game's sounds, whose lengths the recording plays. Without it every name is a sound.
    std::optional<std::string> sound_folder{};
    /// Plays the game's sounds in place of the recording, when given; it must outlast the game.
    Audio* audio = nullptr;
};

/// A machine without window, sound or network, on a simulated clock. Its saves outlast a game, so one game after
/// another can be run on it.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    Platform platform();
    /// Lets a frame's time pass, then runs the frame.
    void run_frame(Runtime& runtime);
    /// Drops what an ended game has left playing or unanswered.
    void forget_game();

    Device device;
    int atlas_pages;
    SimulatedClock clock;
    RecordingLog log;
    DataFolders data;
    std::unique_ptr<SaveFiles> saves;
    RecordingAudio audio;
    Audio* heard_by; ///< What the game's sounds go to: the recording, or the options' own.
    ScriptedWeb web;
    StandInAds ads;
};

} // namespace garrison
