/*
 * Builds the state that one run shares and ties it to the engine's Runtime: populate passes the
 * screen to the table, and saves are written before a screen ends and, when due, before a commit.
 */
#include "foundation/game.h"

#include "foundation/globals.h"
#include "foundation/ports/ports.h"
#include "foundation/saves/save_store.h"
#include "foundation/text/translation.h"

namespace garrison {

// The parameter has been moved into Runtime by the time the save store is made, so this->platform
// must be read there and not the bare name.
Game::Game(Platform platform, std::uint64_t seed, ScreenTable screens)
    : Runtime(std::move(platform), seed), globals(std::make_unique<GameGlobals>()),
      save_store(std::make_unique<SaveStore>(this->platform.saves)), translation(std::make_unique<Translation>()),
      ports(std::make_unique<Ports>()), screens(std::move(screens)) {}

// The actors go first, since their members may still reach for the game's state.
Game::~Game() { world.clear(); }

void Game::populate(ScreenId id) { screens(static_cast<Screen>(id)); }

void Game::before_screen_end() { save_store->write_all(); }

void Game::before_commit() {
    if (save_store->save_due()) save_store->write_all();
}

Screen current_screen() { return static_cast<Screen>(game().screen_id()); }

} // namespace garrison
