/*
 * Shows what was gained as text and icon in flight, fades it and destroys the actor at the end. A
 * single tween supplies both the position and the opacity, and `fly_to` changes only its goal and
 * length, so the same step code serves the plain rise and the flight to a supply bar.
 */
#include "bunker/hud/ui_one_plus.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "bunker/hud/status_bar.h"
#include "foundation/layout.h"
#include "foundation/text/strings.h"
#include "foundation/widgets/layers.h"

namespace garrison {

UiOnePlus::UiOnePlus(Vec2 position, const Gain& gain)
    : Actor(position), gain(gain), flight{.from = position,
                                          .to = position - Vec2{0, 1.5 * sprite::btn_medium.height},
                                          .length = frames(1),
                                          .curve = EasingCurve::quart_out} {
    depth = layer::flying;
}

void UiOnePlus::fly_to(SupplyResource supply_bar, int steps) {
    destination = supply_bar;
    flight.length = steps;
}

void UiOnePlus::on_end_step() {
    if (destination) {
        // Worked out anew each step, because the view can scroll during the flight while the bar
        // keeps its place on the display.
        flight.to = Vec2{column_left(), view_top()} + BunkerStatusBar::supply_bar_offset(*destination);
    }
    if (flight.step()) return destroy();
    move_to(flight.value());
    // The fifth power keeps the text readable for most of the way: at half the flight only about
    // 3% of the opacity is gone.
    alpha = 1 - sc_easing(flight.progress(), EasingCurve::quint_in);
}

void UiOnePlus::on_draw_end(Canvas& canvas) const {
    const Font& lettering = font::bunker_header;
    const std::string text = string_append("+", gain.amount);
    const double icon_scale = gain.icon ? 2 * lettering.line_height / gain.icon->height : 0;
    const double icon_width = gain.icon ? gain.icon->width * icon_scale : 0;
    // Half of text, gap and icon together. A text of 40, a padding of 10 and an icon of 35 give
    // 40, so on a display 400 wide the middle stays between 40 and 360.
    const double half = (lettering.width(text) + padding / 2 + icon_width) / 2;
    // A harvest at the floor's right end would stick out of a phone's display.
    const double middle = std::clamp(x, half, std::max(half, screen_width() - half));
    canvas.text(text, {middle - half, y + 2}, lettering, {.halign = HAlign::left, .alpha = alpha, .shadow = 3});
    if (!gain.icon) return;
    canvas.sprite(*gain.icon, {middle + half - icon_width / 2, y},
                  {.frame = gain.frame, .scale = icon_scale, .alpha = alpha});
}

} // namespace garrison
