#include "app/make_game.h"
#include "app/windowed_options.h"
#include "dev/commands.h"
#include "dev/temporary_folder.h"
#include "engine/log.h"
#include "foundation/globals.h"
#include "foundation/screens/room_transition.h"

namespace garrison {
namespace {

/// Takes a transition once the game has loaded, as a screen that nothing in the game leads to needs.
class TransitionWhenLoaded final : public Actor {
public:
    explicit TransitionWhenLoaded(std::string name) : name(std::move(name)) { persistent = true; }

private:
    void on_step() override {
        if (!globals().loaded) return;
        _log("workshop: taking the transition ", name);
        room_transition(name);
        destroy();
    }

    std::string name;
};

} // namespace

int run_window(const WorkshopOptions& options, const WindowCommand& command) {
    catch_signals();
    const TemporaryFolder fresh_saves;
    WindowedOptions machine_options =
        windowed_options(options.game, options.game.save_dir.value_or(fresh_saves.path()));
    machine_options.web_authorities = command.trust;
    WindowedPlatform machine(machine_options);
    const std::unique_ptr<Game> game = make_game(machine.platform(), options.seed);
    if (!command.transition.empty()) create<TransitionWhenLoaded>(command.transition);
    machine.run(*game);
    return EXIT_SUCCESS;
}

} // namespace garrison
