/*
 * Draws a button in one of two passes: on_draw and on_draw_end both ask use_end, so draw_button
 * runs in just one of them and a subtype need only override that.
 */
#include "foundation/buttons/button.h"

#include "foundation/widgets/drawing.h"

namespace garrison {

void Button::draw_button(Canvas& canvas) const { draw_face(canvas, static_cast<int>(frame), glyph); }

void Button::draw_face(Canvas& canvas, int plate_frame, std::optional<int> glyph_frame, double swell) const {
    Look face = popped_look(swell);
    face.frame = plate_frame;
    canvas.sprite(*art, position(), face);
    // The shade goes on before the glyph, so it darkens the plate and leaves the glyph as it is.
    if (pressed) canvas.sprite(*art, position(), pressed_look(face));
    if (!glyph_frame) return;
    face.frame = *glyph_frame;
    canvas.sprite(*art, position(), face);
}

Look Button::popped_look(double swell) const {
    Look popped = look();
    // A pop of 0.85 and a swell of 1.1 multiply to 0.935, which is then applied to the actor's own
    // scale.
    const double factor = pop_scale() * swell;
    popped.scale = {scale.x * factor, scale.y * factor};
    return popped;
}

void Button::on_draw(Canvas& canvas) const {
    if (!use_end) draw_button(canvas);
}

void Button::on_draw_end(Canvas& canvas) const {
    if (use_end) draw_button(canvas);
}

} // namespace garrison
