/*
 * Slides a panel through the screen and fades the veil with it, on two tweens of equal length.
 * `motion` calls `step_slide`, which starts it again as long as the slide runs, so nothing steps
 * while the panel rests. Closing sets both tweens going again, and the end of that slide destroys
 * the panel.
 */
#include "foundation/modals/sliding_panel.h"

#include "engine/runtime.h"
#include "foundation/layout.h"
#include "foundation/widgets/drawing.h"

namespace garrison {

SlidingPanel::SlidingPanel(double y, const Sprite& sprite, const SlideStyle& style)
    : ModalPanel({0, y}, sprite), style(style) {
    x = screen_centre().x - clearance();
    slide = {.from = x, .to = screen_centre().x, .length = style.length, .curve = style.in};
    veil = {.from = style.veil_fades ? 0 : style.veil, .to = style.veil, .length = style.length, .curve = style.in};
    motion.start();
}

void SlidingPanel::close() {
    if (closing) return;
    closing = true;
    // Both tweens set out from their present values, so a panel closed on its way in starts to
    // leave without a jump.
    slide = {.from = x, .to = screen_centre().x + clearance(), .length = style.length, .curve = style.out};
    veil = {.from = veil.value(), .to = style.veil_fades ? 0 : style.veil, .length = style.length, .curve = style.out};
    motion.start();
}

/// How far from the middle it is out of sight.
double SlidingPanel::clearance() const { return std::max(column_width, (screen_width() + width()) / 2); }

void SlidingPanel::step_slide() {
    slide.step();
    veil.step();
    place({slide.value(), y});
    if (slide.running()) {
        motion.start();
    } else if (closing) {
        destroy();
    }
}

void SlidingPanel::on_draw_end(Canvas& canvas) const {
    canvas.means_veil(style.veiled);
    if (style.veiled) draw_veil(canvas, veil.value());
    draw_panel(canvas);
}

void SlidingPanel::draw_panel(Canvas& canvas) const { canvas.sprite(*art, position(), look()); }

} // namespace garrison
