/*
 * Carries out what other parts of the game ask of the bunker. show_view() switches between the
 * scrolling floors and a dialog, and show_level() builds on it. Calls for the bars and for the
 * bunker's root go to whichever such actors exist, so they are harmless on a screen that has none.
 */
#include "bunker/bunker_screen.h"

#include "bunker/bunker_click.h"
#include "bunker/floor_window.h"
#include "bunker/hud/navigation.h"
#include "bunker/hud/status_bar.h"
#include "bunker/hud/ui_one_plus.h"
#include "bunker/hud/ui_reward_item.h"
#include "bunker/init_bunker.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/widgets/layers.h"

namespace garrison {

void BunkerScreen::show_view(BunkerView view) {
    if (!globals().initialized_bunker) return;
    const bool floors = view == BunkerView::floors;
    globals().current_view = view;
    // The floors scroll and the dialogs do not: a dialog sets the view to 0, and coming back to
    // the floors scrolls to current_view_y.
    world().scrolls_beyond = floors ? std::optional{layer::header} : std::nullopt;
    if (floors) {
        scroll_floors_to(globals().current_view_y);
    } else {
        world().view_top = 0;
    }
    show_bunker(floors);
    show_dialog(view);
    show_status_bar(true);
}

void BunkerScreen::show_level(int floor_number) {
    if (!globals().initialized_bunker) return;
    // Centres the floor on the screen: with a floor 200 high at 1000 and a screen of 800, the view
    // starts at 1000 + (200 - 800) / 2 = 700, leaving 300 above and below. An unknown floor number
    // keeps the stored position.
    if (level_find(floor_number)) globals().current_view_y = floor_y(floor_number) + (floor_height - screen_height) / 2;
    // A glide still running would carry the view away from the chosen floor.
    for (BunkerClick& scrolling : all<BunkerClick>()) scrolling.stop();
    show_view(BunkerView::floors);
}

void BunkerScreen::show_last_level() {
    for (InitBunker& bunker : all<InitBunker>()) bunker.show_last_level = true;
}

void BunkerScreen::level_navigation_refresh() {
    for (BunkerUiNavigation& bar : all<BunkerUiNavigation>()) bar.rebuild();
}

void BunkerScreen::show_status_bar(bool visible) {
    for (BunkerStatusBar& bar : all<BunkerStatusBar>()) bar.show(visible);
    level_navigation_update();
}

void BunkerScreen::bunker_status_bar_refresh() {
    for (BunkerStatusBar& bar : all<BunkerStatusBar>()) bar.reload_status_bar();
}

void BunkerScreen::statusbar_wobble(SupplyResource resource) {
    _log("statusbar_wobble: ", spelling(resource));
    for (BunkerStatusBar& bar : all<BunkerStatusBar>()) bar.wobble(resource);
}

void BunkerScreen::show_reward_item(Vec2 position, RewardKind kind, double seconds_per_leg) {
    create<UiRewardItem>(position, kind, seconds_per_leg);
}

void BunkerScreen::ui_show_one_plus(Vec2 position, const Gain& gain) { create<UiOnePlus>(position, gain); }

void BunkerScreen::ui_show_one_plus_destination(Vec2 position, const Gain& gain, SupplyResource destination,
                                                int steps) {
    create<UiOnePlus>(position, gain).fly_to(destination, steps);
}

} // namespace garrison
