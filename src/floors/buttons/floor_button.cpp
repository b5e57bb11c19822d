/*
 * Gives the buttons in a floor's corner their place, their premium dialogs and their countdown
 * shading. Place and dialogs are worked out from the floor that the button refers to. The price
 * check and the question are separate calls, and neither one pays.
 */
#include "floors/buttons/floor_button.h"

#include "floors/bunker_level.h"
#include "floors/depths.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/shop_port.h"
#include "foundation/text/lang.h"

#include <algorithm>

namespace garrison {

FloorButton::FloorButton(BunkerLevel& floor, const Sprite& sprite) : BtnLevel({}, sprite), floor(floor) {
    depth = floor_depth::button;
    place(0);
}

void FloorButton::place(int index) {
    // Counts leftwards: with a side of 40 and a padding of 10, index 0 is centred 30 from the
    // right edge and index 1 80 from it.
    const double side = art->width;
    move_to({floor->x + floor_width - (index + 1) * (side + padding) + side / 2, floor->y + padding + side / 2});
}

void FloorButton::offer_finish(std::string_view question, int price, const Callback& on_ok) const {
    show_level(floor->my_floor_number);
    show_popup(level_panel_y(*floor), lang(question, price), on_ok);
}

bool FloorButton::premium_suffices(int price) const {
    if (premium_check(price)) return true;
    // A popup that is already open is left alone, so the answer can be false with no shop offered.
    if (!popup_open()) show_popup_shop({floor->centre().x, level_panel_y(*floor)}, Currency::premium);
    return false;
}

void FloorButton::draw_countdown(Canvas& canvas, double share) const {
    constexpr int segments = 32;
    constexpr double rim = 9;
    const double sweep = 360 * std::clamp(share, 0.0, 1.0);
    // Point 0 stays at the zero offset, the fan's centre; the 33 rim points follow it, hence
    // segments + 2.
    std::array<Vec2, segments + 2> fan{};
    for (int step = 0; step <= segments; ++step)
        fan.at(step + 1) = polar(art->width / 2 - rim, 90 + sweep * step / segments);
    canvas.sprite_fan(*art, position(), fan, {.scale = pop_scale(), .tint = black, .alpha = 0.5, .on = art});
}

} // namespace garrison
