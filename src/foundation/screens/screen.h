/*
 * Names the screens of the game and gives each a spelling, which the room manager uses for its
 * log.
 */
#pragma once

#include "foundation/vocabulary/spelling.h"

namespace garrison {

enum class Screen {
    entry,
    welcome,
    bunker,
    troops,
    fight,
    map,
    result,
    level_up,
    shop,
    quests,
    achievements,
    settings,
    sort,
    house_ad
};
// The words follow the order of the enumerators, and the template argument is the last of them. A
// new screen needs its word at the same position.
template <>
inline constexpr auto spellings<Screen> = spelled_up_to<Screen::house_ad>("entry", "welcome", "bunker", "troops",
                                                                          "fight", "map", "result", "level_up", "shop",
                                                                          "quests", "achievements", "settings", "sort",
                                                                          "house_ad");

Screen current_screen();

} // namespace garrison
