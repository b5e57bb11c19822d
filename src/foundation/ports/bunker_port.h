#pragma once

#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/views.h"

namespace garrison {

/// Shows the floors or a dialog. Nothing until the bunker screen is set up.
void show_view(BunkerView view);
/// Scrolls to a floor.
void show_level(int floor_number);
void level_navigation_update();
/// Shows or hides the status bar and places it for the current screen and view.
void show_status_bar(bool visible);
bool status_bar_visible();
/// Has the status bar read the player's level and balances again.
void bunker_status_bar_refresh();
void statusbar_wobble(SupplyResource resource);

/// The bunker screen and its status bar, as the folders below see them.
class BunkerPort {
public:
    virtual ~BunkerPort() = default;

    virtual void show_view(BunkerView /*view*/) {}
    virtual void show_level(int /*floor_number*/) {}
    virtual void level_navigation_update() {}
    virtual void show_status_bar(bool /*visible*/) {}
    virtual bool status_bar_visible() const { return false; }
    virtual void bunker_status_bar_refresh() {}
    virtual void statusbar_wobble(SupplyResource /*resource*/) {}
};

} // namespace garrison
