/*
 * Starts a headless game with recording off that saves into the scene's own temporary folder,
 * which is declared before the game and so outlives it.
 */
#include "dev/bench/scene.h"

namespace garrison {
namespace {

HeadlessOptions saving_to(const TemporaryFolder& folder, HeadlessOptions options) {
    options.save_folder = folder.path();
    return options;
}

} // namespace

Scene::Scene(HeadlessOptions options, std::uint64_t seed) : player(saving_to(saves, std::move(options)), seed) {
    player.machine.log.recording = false;
    player.machine.audio.recording = false;
}

} // namespace garrison
