#pragma once

#include "dev/headless_game.h"
#include "dev/temporary_folder.h"

namespace garrison {

/// A game that is kept as busy as it can get, for as long as it is measured. It saves to a real disk.
class Scene {
public:
    Scene(HeadlessOptions options, std::uint64_t seed);
    virtual ~Scene() = default;

    /// Queues the coming frame's input and tops up whatever the last frame has used up.
    /// Throws when the game has left the scene.
    virtual void prepare_frame() = 0;
    /// What it holds, and what has happened in it so far.
    virtual std::string description() const = 0;

    const TemporaryFolder saves;
    HeadlessGame player;
};

/// A bunker that is scrolled up and down while its floors are harvested.
std::unique_ptr<Scene> bunker_scene(const HeadlessOptions& options, std::uint64_t seed, int floors, int officers);
/// A battle with every booster running and all its units on the display.
std::unique_ptr<Scene> battle_scene(const HeadlessOptions& options, std::uint64_t seed, int units);
/// The quests screen, claiming one reward after the other of this share of the most experience that a quest pays.
std::unique_ptr<Scene> quest_scene(const HeadlessOptions& options, std::uint64_t seed, double share);

/// The frames, in milliseconds, of taps on the pause button of that battle and on the resume button of its menu, by
/// turns, with the battle's sounds going to the real mixer.
struct PauseTaps {
    std::vector<double> pauses;
    std::vector<double> resumes;
};
PauseTaps measure_pause_taps(HeadlessOptions options, std::uint64_t seed, int units, int taps);

} // namespace garrison
