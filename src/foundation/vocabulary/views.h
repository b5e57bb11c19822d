#pragma once

namespace garrison {

/// What the bunker screen shows: the floors or one of their dialogs.
enum class BunkerView {
    floors = 1,
    add_overview,
    add_selection,
    production,
    storage,
    living,
    research,
    supply,
    education,
    espionage,
    lobby
};

/// The shop's tabs, from left to right.
enum class ShopTabKind { premium, coins, booster };

} // namespace garrison
