/*
 * Works out which floor lies at a height and keeps a window of floors around the middle one
 * visible. Scrolling moves the view alone, so `levels_display` has to run after it to bring the
 * floors up to date.
 */
#include "bunker/floor_window.h"

#include "bunker/hud/navigation.h"
#include "bunker/scene/bunker_backdrop.h"
#include "bunker/scene/bunker_command.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/widgets/ui_edges.h"
#include "officers/bunker_officer.h"
#include "officers/lift.h"

namespace garrison {
namespace {

constexpr int floors_shown_above = 3;
constexpr int floors_shown_below = 4;

template <class... Types>
void set_all_visible(bool visible) {
    const auto apply = [visible](const auto& actors) {
        for (Actor& actor : actors) actor.visible = visible;
    };
    (apply(all<Types>()), ...);
}

} // namespace

std::optional<int> floor_number_at(double y, double fallback_y) {
    for (const double height : {y, fallback_y}) {
        // Rounding down, not towards zero, gives heights above floor 0 a negative number instead
        // of 0. The next test then turns down the gap beneath a floor, which shares that floor's
        // number.
        const auto number = static_cast<int>(std::floor((height - floor_y(0)) / (floor_height + floor_gap)));
        if (level_find(number) && height <= floor_y(number) + floor_height) return number;
    }
    return std::nullopt;
}

std::optional<int> middle_floor_number() {
    constexpr double reach = floor_gap + 1;
    return floor_number_at(view_centre().y - reach, view_centre().y + reach);
}

void scroll_floors_to(double top) {
    // Stays at 0 for a bunker shorter than the display, as `std::clamp` needs an upper bound that
    // is not below the lower.
    const double lowest = std::max(0.0, globals().bunker_level_max_y - screen_height);
    world().view_top = globals().current_view_y = std::clamp(top, 0.0, lowest);
}

void levels_display() {
    const std::optional<int> middle = middle_floor_number();
    if (!middle || globals().current_view != BunkerView::floors) return;
    // With floor 10 in the middle this is 7 up to 15, so floors 7 to 14 show.
    const FloorSpan window{*middle - floors_shown_above, *middle + floors_shown_below + 1};
    for (const auto& floor : levels()) level_visible_set(*floor, window.contains(floor->my_floor_number));
}

void show_bunker(bool visible) {
    set_all_visible<BunkerBackdrop, BunkerLift, BunkerOfficer, BunkerUiNavigation>(visible);
    set_all_visible<UiEdges>(!visible);
    for (BunkerCommand& command : all<BunkerCommand>()) command.set_visible(visible);
    for (BunkerUiNavigation& bar : all<BunkerUiNavigation>()) bar.collapse();
    for (const auto& floor : levels()) level_visible_set(*floor, visible);
    // Narrows the floors just shown to the window. It goes by `current_view`, which must be set
    // before.
    levels_display();
}

} // namespace garrison
