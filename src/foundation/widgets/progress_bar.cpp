#include "foundation/widgets/progress_bar.h"

#include "art/fonts.h"
#include "art/ui.h"

namespace garrison {
namespace {

constexpr int track_frame = 0;
constexpr int fill_frame = 1;
constexpr double label_backing_share = 0.66;
constexpr double label_backing_alpha = 0.55;

/// Draws the bar's art over `area` up to `length` from the left, as one piece of art. Its round ends keep their shape.
void draw_strip(Canvas& canvas, Rect area, double length, Look look) {
    const Sprite& bar = sprite::ui_bar;
    const double cap = bar.height / 2;
    const double drawn_cap = std::min(area.height, area.width) / 2;
    const auto draw_piece = [&](double source_left, double source_width, double left, double width) {
        const double shown = std::min(width, length - left);
        if (shown <= 0) return;
        look.scale = {width / source_width, area.height / bar.height};
        canvas.sprite_part(bar, {source_left, 0, source_width * shown / width, bar.height},
                           {area.left + left, area.top}, look);
    };
    canvas.as_one(bar, {area.left, area.top, std::min(length, area.width), area.height}, look, [&] {
        draw_piece(0, cap, 0, drawn_cap);
        draw_piece(cap, bar.width - 2 * cap, drawn_cap, area.width - 2 * drawn_cap);
        draw_piece(bar.width - cap, cap, area.width - drawn_cap, drawn_cap);
    });
}

} // namespace

void draw_progress_fill(Canvas& canvas, Rect area, double share, const BarStyle& style) {
    const double filled = share > 0 ? std::round(area.width * std::min(share, 1.0)) : 0;
    draw_strip(canvas, area, filled, {.frame = fill_frame, .tint = style.colour, .alpha = style.alpha});
}

void draw_progress_bar(Canvas& canvas, Rect area, double share, const BarStyle& style) {
    if (area.height <= 0) return;
    draw_strip(canvas, area, area.width, {.frame = track_frame, .alpha = style.alpha});
    draw_progress_fill(canvas, area, share, style);
    if (style.label.empty()) return;
    const Font& font = font::bunker_small;
    const double scale = std::min(1.0, area.height / font.line_height);
    // White on a bright fill is hard to read.
    const Rect backing =
        Rect::centred(area.centre(), std::min(font.width(style.label) * scale + area.height / 2, area.width),
                      label_backing_share * area.height);
    // The backing is art, so that the label lies on it wherever the fill happens to end.
    if (share > 0) {
        canvas.nine_slice(sprite::plate_inset, backing, {.tint = black, .alpha = label_backing_alpha * style.alpha},
                          backing.height / 2);
    }
    // The label names its plate: the backing, or the bar itself where nothing is filled yet.
    canvas.text(style.label, area.centre(), font,
                {.scale = scale,
                 .alpha = style.alpha,
                 .max_width = area.width - area.height,
                 .shadow = 2,
                 .shadow_alpha = 0.9,
                 .on = share > 0 ? &sprite::plate_inset : &sprite::ui_bar});
}

} // namespace garrison
