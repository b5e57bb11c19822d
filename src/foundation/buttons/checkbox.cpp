/*
 * Draws a checkbox as a box with an optional tick and press shade; the actor and outside callers
 * share draw_checkbox, and use_end picks the pass for the actor.
 */
#include "foundation/buttons/checkbox.h"

#include "art/ui.h"
#include "foundation/widgets/drawing.h"

namespace garrison {

constexpr int tick_frame = 1;

// With the family none, a popup or the tutorial does not stop the tick from changing.
Checkbox::Checkbox(Vec2 position) : Actor(position, sprite::checkbox), Pressable(*this, ButtonFamily::none) {}

void Checkbox::on_draw(Canvas& canvas) const {
    if (!use_end) draw_checkbox(canvas, position(), checked, pressed, look());
}

void Checkbox::on_draw_end(Canvas& canvas) const {
    if (use_end) draw_checkbox(canvas, position(), checked, pressed, look());
}

void draw_checkbox(Canvas& canvas, Vec2 position, bool checked, bool pressed, Look look) {
    // The tick copies the whole look and changes only the frame, so it keeps the box's scale and
    // opacity.
    Look tick = look;
    tick.frame = tick_frame;
    canvas.sprite(sprite::checkbox, position, look);
    if (checked) canvas.sprite(sprite::checkbox, position, tick);
    if (pressed) canvas.sprite(sprite::checkbox, position, pressed_look(look));
}

} // namespace garrison
