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
};

/// Shows the floors or a dialog. Nothing until the bunker screen is set up.
void show_view(BunkerView view);
/// Scrolls to a floor.
void show_level(int floor_number);
/// Scrolls to the last floor as soon as nothing else claims the screen.
void show_last_level();
/// Has the navigation bar list the floors anew.
void level_navigation_refresh();
/// Shows or hides the status bar and places it for the current screen and view.
void show_status_bar(bool visible);
/// Has the status bar read the player's level and balances again.
void bunker_status_bar_refresh();
void statusbar_wobble(SupplyResource resource);
/// Sends one icon flying into its counter in the status bar.
void show_reward_item(Vec2 position, RewardKind kind, double seconds_per_leg);
/// Shows a gain rising from where it was made.
void ui_show_one_plus(Vec2 position, const Gain& gain);
/// The same, but it flies to a resource's bar in the status bar, which takes `steps` frames.
void ui_show_one_plus_destination(Vec2 position, const Gain& gain, SupplyResource destination, int steps);

/// The bunker screen and its status bar, as the folders below see them.
class BunkerPort {
public:
    virtual ~BunkerPort() = default;

    virtual void show_view(BunkerView /*view*/) {}
    virtual void show_level(int /*floor_number*/) {}
    virtual void show_last_level() {}
    virtual void level_navigation_refresh() {}
    virtual void show_status_bar(bool /*visible*/) {}
    virtual void bunker_status_bar_refresh() {}
    virtual void statusbar_wobble(SupplyResource /*resource*/) {}
    virtual void show_reward_item(Vec2 /*position*/, RewardKind /*kind*/, double /*seconds_per_leg*/) {}
    virtual void ui_show_one_plus(Vec2 /*position*/, const Gain& /*gain*/) {}
    virtual void ui_show_one_plus_destination(Vec2 /*position*/, const Gain& /*gain*/, SupplyResource /*destination*/,
                                              int /*steps*/) {}
};

} // namespace garrison
