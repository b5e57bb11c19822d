#pragma once

#include "foundation/screens/screen.h"

namespace garrison {

enum class TransitionName {
    back,
    next,
    map,
    shop,
    quests,
    settings,
    achievements,
    pause,
    exit,
    result,
    level_up,
    sort,
    ads
};
template <>
inline constexpr auto
    spellings<TransitionName> = spelled_up_to<TransitionName::ads>("back", "next", "map", "shop", "quests", "settings",
                                                                   "achievements", "pause", "exit", "result",
                                                                   "level_up", "sort", "ads");

/// The one way from screen to screen. Picks the next one from the name and the current screen, and keeps the history
/// that "back" follows. The change takes effect when the frame ends.
void room_transition(TransitionName name);
/// The same by a name or one of its aliases, in any case. An unknown one is only logged.
void room_transition(std::string_view name);

/// Goes to the level-up screen if a level waits to be shown and no tutorial runs. True when it does.
bool show_level_up_if_due();

/// Starts the current screen afresh.
void room_restart();

} // namespace garrison
