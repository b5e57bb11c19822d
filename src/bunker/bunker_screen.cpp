#include "bunker/bunker_screen.h"

#include "bunker/bunker_click.h"
#include "bunker/floor_window.h"
#include "bunker/hud/bunker_ui_qa.h"
#include "bunker/hud/navigation.h"
#include "bunker/hud/status_bar.h"
#include "bunker/hud/ui_one_plus.h"
#include "bunker/hud/ui_reward_item.h"
#include "bunker/info_once.h"
#include "bunker/init_bunker.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/dialog_port.h"
#include "officers/next_officer_button.h"

namespace garrison {

void BunkerScreen::show_view(BunkerView view) {
    if (!globals().initialized_bunker) return;
    const bool floors = view == BunkerView::floors;
    globals().current_view = view;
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
    if (level_find(floor_number)) globals().current_view_y = floor_y(floor_number) + (floor_height - screen_height) / 2;
    for (BunkerClick& scrolling : all<BunkerClick>()) scrolling.stop();
    show_view(BunkerView::floors);
}

void BunkerScreen::show_last_level() {
    for (InitBunker& bunker : all<InitBunker>()) bunker.show_last_level = true;
}

void BunkerScreen::show_dismiss_info() { show_info_once("showed_dismiss_officers", "info_dismiss_officers"); }

void BunkerScreen::level_navigation_update() {
    auto* bar = first<BunkerUiNavigation>();
    if (!bar) return;
    bar->update();
    for (BunkerUiNextOfficer& widget : all<BunkerUiNextOfficer>()) widget.place_beside(*bar);
    for (BunkerUiQa& shortcut : all<BunkerUiQa>()) shortcut.update_qa_button(*bar);
}

void BunkerScreen::level_navigation_refresh() {
    for (BunkerUiNavigation& bar : all<BunkerUiNavigation>()) bar.rebuild();
}

void BunkerScreen::show_status_bar(bool visible) {
    for (BunkerStatusBar& bar : all<BunkerStatusBar>()) bar.show(visible);
    level_navigation_update();
}

bool BunkerScreen::status_bar_visible() const {
    const auto* bar = first<BunkerStatusBar>();
    return bar && bar->visible;
}

void BunkerScreen::bunker_status_bar_refresh() {
    for (BunkerStatusBar& bar : all<BunkerStatusBar>()) bar.reload_status_bar();
}

void BunkerScreen::statusbar_wobble(SupplyResource resource) {
    for (BunkerStatusBar& bar : all<BunkerStatusBar>()) bar.wobble(resource);
}

void BunkerScreen::show_reward_item(Vec2 position, RewardKind kind, double seconds_per_leg) {
    create<UiRewardItem>(position, kind, seconds_per_leg);
}

void BunkerScreen::ui_show_one_plus(Vec2 position, const Gain& gain) { create<UiOnePlus>(position, gain); }

} // namespace garrison
