#pragma once

#include "foundation/game.h"

namespace garrison {

/// A game with its screens and ports wired, standing on the entry screen.
std::unique_ptr<Game> make_game(Platform platform, std::uint64_t seed);

} // namespace garrison
