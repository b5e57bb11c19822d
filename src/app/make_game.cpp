/*
 * Assembles a game from its parts: populate() maps a screen to the root actor that fills it, and
 * wire() gives the ports their implementations. make_game() hands populate() to the game as a
 * callback, wires the ports and then starts the entry screen. From there the actors themselves ask
 * for the screens that follow.
 */
#include "app/make_game.h"

#include "app/init_global.h"
#include "app/init_welcome.h"
#include "bunker/bunker_screen.h"
#include "bunker/init_bunker.h"
#include "bunker/sort/init_sort.h"
#include "campaign/battle/init_fight.h"
#include "campaign/map/init_map.h"
#include "campaign/mission/init_mission.h"
#include "campaign/result/init_result.h"
#include "dialogs/floor_dialogs.h"
#include "foundation/globals.h"
#include "foundation/ports/ports.h"
#include "foundation/settings/settings.h"
#include "foundation/text/lang.h"
#include "progression/achievements/init_achievements.h"
#include "progression/ads/house_ad_control.h"
#include "progression/level_up/init_level_up.h"
#include "progression/ports.h"
#include "progression/quests/init_quests.h"
#include "progression/shop/init_shop.h"

namespace garrison {
namespace {

/// The screen table: each screen's root, which makes everything else on it.
void populate(Screen screen) {
    switch (screen) {
    case Screen::entry: create<InitGlobal>(); break;
    case Screen::welcome: create<InitWelcome>(); break;

    case Screen::bunker: create<InitBunker>(); break;
    case Screen::sort: create<InitSort>(); break;

    case Screen::map: create<InitMap>(); break;
    // Falls back to mission 1 when no mission has been set.
    case Screen::troops: create<InitMission>(globals().mission_id.value_or(1)); break;

    case Screen::fight: create<InitFight>(); break;
    case Screen::result: create<InitResult>(); break;

    case Screen::quests: create<InitQuests>(); break;
    case Screen::achievements: create<InitAchievements>(); break;

    case Screen::level_up: create<InitLevelUp>(); break;
    case Screen::shop: create<InitShop>(); break;
    case Screen::house_ad: create<HouseAdControl>(); break;

    case Screen::settings:
        // Two actors make up this screen: Init takes the translated title, and Settings follows
        // it.
        create<Init>(lang("view_settings"));
        create<Settings>();
        break;
    }
}

/// Connects the lower folders to the upper ones.
void wire(Ports& ports) {
    // The ports own these objects, so nothing else has to delete them.
    ports.bunker = std::make_unique<BunkerScreen>();
    ports.dialogs = std::make_unique<FloorDialogs>();
    ports.battle = std::make_unique<FightPause>();
    wire_progression(ports);
}

} // namespace

std::unique_ptr<Game> make_game(Platform platform, std::uint64_t seed) {
    auto game = std::make_unique<Game>(std::move(platform), seed, populate);
    // Wiring comes before the start, because actors may call through the ports as soon as they are
    // created; the welcome screen's constructor, for one, hides the status bar.
    wire(*game->ports);
    game->start(static_cast<Runtime::ScreenId>(Screen::entry));
    return game;
}

} // namespace garrison
