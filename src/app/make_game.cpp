#include "app/make_game.h"

#include "app/init_global.h"
#include "app/init_welcome.h"
#include "campaign/map/init_map.h"
#include "campaign/mission/init_mission.h"
#include "campaign/result/init_result.h"
#include "foundation/globals.h"
#include "foundation/ports/ports.h"

namespace garrison {
namespace {

/// The screen table: each screen's root, which makes everything else on it.
void populate(Screen screen) {
    switch (screen) {
    case Screen::entry: create<InitGlobal>(); break;
    case Screen::welcome: create<InitWelcome>(); break;

    case Screen::bunker: break;
    case Screen::sort: break;

    case Screen::map: create<InitMap>(); break;
    case Screen::troops: create<InitMission>(globals().mission_id.value_or(1)); break;

    case Screen::fight: break;
    case Screen::result: create<InitResult>(); break;

    case Screen::quests: break;
    case Screen::achievements: break;

    case Screen::level_up: break;
    case Screen::shop: break;
    case Screen::house_ad: break;

    case Screen::settings: break;
    }
}

/// Connects the lower folders to the upper ones.
void wire([[maybe_unused]] Ports& ports) {}

} // namespace

std::unique_ptr<Game> make_game(Platform platform, std::uint64_t seed) {
    auto game = std::make_unique<Game>(std::move(platform), seed, populate);
    wire(*game->ports);
    game->start(static_cast<Runtime::ScreenId>(Screen::entry));
    return game;
}

} // namespace garrison
