/*
 * Moves rows sideways and opens the extensions beneath them. Each motion is a tween driven by an
 * alarm: a step advances the tween, applies its value and starts the alarm again until the tween
 * has run out, when a hook is called or the row destroyed. The fold's value sets how far every
 * extension of a row is open, and their heights in turn decide where the next one stands.
 */
#include "foundation/widgets/list_row.h"

#include "art/ui.h"
#include "engine/runtime.h"
#include "foundation/layout.h"

namespace garrison {
namespace {

constexpr int fold_frames = frames(0.25);
constexpr double extension_shade = 0.3;
// Lower limit of the squeeze; at 0 the parts' offsets would be lost and the next factor would
// divide by zero.
constexpr double least_squeeze = 1.0 / 1024;

} // namespace

Strip::Strip(double height) : Assembly({screen_centre().x, 0}), full_height(height) {}

Rect Strip::art_box() const { return Rect::centred(position(), column_width, full_height); }

void RowExtension::on_draw(Canvas& canvas) const {
    canvas.rect(box(), black, extension_shade * alpha);
    canvas.clipped(box(), [&] { draw_content(canvas); });
}

void RowExtension::unfold(double share) {
    if (share == openness()) return;
    // The factor leads from the present squeeze to the new one, as parts keep no record of their
    // full offset. Going from 1 to 0.25, a part 40 below the middle moves to 10; going on to 0.5
    // gives factor 2 and puts it at 20.
    const double factor = std::max(share, least_squeeze) / squeeze;
    squeeze *= factor;
    scale.y = alpha = share;
    for_each_part([&](Actor& part) {
        part.y = y + (part.y - y) * factor;
        part.scale.y *= factor;
        part.alpha = share;
    });
    set_visible(share > 0);
}

void ListRow::slide_in(int delay, int length, EasingCurve curve) {
    // The present x becomes the goal, so it must be read before place moves the row out to the
    // start.
    slide = {.from = x - column_width, .to = x, .length = length, .curve = curve, .delay = delay};
    place({slide.value(), y});
    sliding.start();
}

void ListRow::slide_out(int length) {
    slide = {.from = x, .to = screen_centre().x + column_width, .length = length, .curve = EasingCurve::cubic_in_out};
    leaving = true;
    sliding.start();
}

void ListRow::step_slide() {
    slide.step();
    place({slide.value(), y});
    if (slide.running()) {
        sliding.start();
    } else if (leaving) {
        destroy();
    } else {
        on_arrived();
    }
}

void ListRow::toggle() {
    if (is_folding()) return;
    extended = !extended;
    fold = {.from = fold.value(),
            .to = extended ? 1.0 : 0.0,
            .length = fold_frames,
            .curve = extended ? EasingCurve::sine_in : EasingCurve::sine_out};
    folding.start();
}

void ListRow::step_fold() {
    fold.step();
    stack_extensions();
    if (fold.running()) {
        folding.start();
    } else {
        on_folded();
    }
}

void ListRow::stack_extensions() {
    std::erase(extensions, nullptr);
    double top = box().bottom();
    for (const Ref<RowExtension>& extension : extensions) {
        // Unfolding comes first, because the height used for placing follows the new scale.
        extension->unfold(fold.value());
        extension->place({x, top + extension->height() / 2});
        top += extension->height();
    }
}

double ListRow::total_height() const {
    double total = height();
    for (const Ref<RowExtension>& extension : extensions) {
        if (extension) total += extension->height();
    }
    return total;
}

void ListRow::show_in(Rect window, bool at_start) {
    limit_presses(window);
    clip_to(window, at_start);
    // Runs after the row's own limit, so that extensions which are closed or still moving end up
    // with an empty area for presses.
    if (extended && !is_folding()) return;
    for (const Ref<RowExtension>& extension : extensions) {
        if (extension) extension->limit_presses({});
    }
}

BtnExtend::BtnExtend(Vec2 position, ListRow& row) : Btn(position, sprite::btn_medium), row(row) {}

void BtnExtend::draw_button(Canvas& canvas) const {
    draw_face(canvas, medium_frame::blue, row->is_extended() ? medium_frame::collapse : medium_frame::expand);
}

} // namespace garrison
