#include "bunker/bunker_click.h"

#include "bunker/floor_window.h"
#include "bunker/hud/navigation.h"
#include "bunker/scene/bunker_command.h"
#include "engine/runtime.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "officers/bunker_officer.h"

namespace garrison {
namespace {

/// An officer is a small target among the floors, so even a short drag is no tap on it.
constexpr double officer_tap_tolerance = 8;

bool may_scroll() {
    const GameGlobals& state = globals();
    return state.current_view == BunkerView::floors && state.drag_bunker_enabled && !state.tutorial && !popup_open();
}

/// The bunker moves with the finger, so a drag would otherwise end as a tap on whatever it began on.
template <class... Types>
void unpress() {
    const auto apply = [](const auto& buttons) {
        for (Pressable& button : buttons) button.pressed = false;
    };
    (apply(all<Types>()), ...);
}

} // namespace

void BunkerClick::on_end_step() {
    if (!globals().initialized_bunker) return;
    globals().drag_bunker = false;
    if (may_scroll()) {
        scroll();
    } else {
        drag.stop();
    }
    show_status_bar(true);
    levels_display();
}

void BunkerClick::scroll() {
    const double movement = drag.step();
    if (movement == 0) return;
    const double before = view_top();
    scroll_floors_to(before - movement);
    if (view_top() == before && !drag.dragging()) drag.stop();

    if (drag.travel() > officer_tap_tolerance) unpress<BunkerOfficer>();
    if (drag.travel() > tap_tolerance) {
        globals().drag_bunker = true;
        level_unpress();
        unpress<BtnLevel, BunkerCommand>();
    }
    for (BunkerUiNavigation& bar : all<BunkerUiNavigation>()) bar.level_navigation_switch_site();
}

} // namespace garrison
