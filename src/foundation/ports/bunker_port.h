#pragma once

#include "engine/geometry.h"
#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/views.h"

namespace garrison {

struct Sprite;

enum class RewardKind { xp, coins, premium };

/// What a floating gain mark shows.
struct Gain {
    const Sprite* icon = nullptr;
    int frame = 0;
    int amount = 1;
    std::optional<SupplyResource> destination{}; ///< The supply bar that it flies to. Without one it rises.
};

/// Shows the floors or a dialog. Nothing until the bunker screen is set up.
void show_view(BunkerView view);
/// Scrolls to a floor.
void show_level(int floor_number);
/// Scrolls to the last floor as soon as nothing else claims the screen.
void show_last_level();
/// Explains once how officers are dismissed.
void show_dismiss_info();
void level_navigation_update();
/// Has the navigation bar list the floors anew.
void level_navigation_refresh();
/// Shows or hides the status bar and places it for the current screen and view.
void show_status_bar(bool visible);
bool status_bar_visible();
/// Has the status bar read the player's level and balances again.
void bunker_status_bar_refresh();
void statusbar_wobble(SupplyResource resource);
/// Sends one icon flying into its counter in the status bar.
void show_reward_item(Vec2 position, RewardKind kind, double seconds_per_leg);
void ui_show_one_plus(Vec2 position, const Gain& gain);

/// The bunker screen and its status bar, as the folders below see them.
class BunkerPort {
public:
    virtual ~BunkerPort() = default;

    virtual void show_view(BunkerView /*view*/) {}
    virtual void show_level(int /*floor_number*/) {}
    virtual void show_last_level() {}
    virtual void show_dismiss_info() {}
    virtual void level_navigation_update() {}
    virtual void level_navigation_refresh() {}
    virtual void show_status_bar(bool /*visible*/) {}
    virtual bool status_bar_visible() const { return false; }
    virtual void bunker_status_bar_refresh() {}
    virtual void statusbar_wobble(SupplyResource /*resource*/) {}
    virtual void show_reward_item(Vec2 /*position*/, RewardKind /*kind*/, double /*seconds_per_leg*/) {}
    virtual void ui_show_one_plus(Vec2 /*position*/, const Gain& /*gain*/) {}
};

} // namespace garrison
