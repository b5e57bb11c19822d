/*
 * Adds a hold action and a timer shade to the common button.
 */
#include "campaign/battle/hud/battle_button.h"

#include "engine/runtime.h"

namespace garrison {
namespace {

constexpr double hold_ms = 500;

} // namespace

void BattleButton::on_pointer_held() {
    // The hold must last longer than 500 ms. Clearing the press before on_hold keeps the same
    // press from firing again on the next call.
    if (!pressed_time || running_ms() - *pressed_time <= hold_ms || !may_hold()) return;
    pressed = false;
    pressed_time.reset();
    on_hold();
}

void BattleButton::draw_shade(Canvas& canvas, double share, double swell) const {
    if (share <= 0) return;
    const Look shade{.scale = popped_look(swell).scale, .tint = black, .alpha = 0.5};
    // For a plate 100 high, a share of 0.25 covers the strip from 75 to 100.
    const Rect part{0, art->height * (1 - share), art->width, art->height * share};
    canvas.sprite_part(*art, part, position() + (Vec2{0, part.top} - art->origin) * shade.scale.x, shade);
}

} // namespace garrison
