/*
 * Draws the parts that dialog rows share: text lines, icon lines, figures and item boxes. The
 * price line is a value line with a currency icon. Value and time lines both place their icon
 * through `draw_line_icon`, which tells them where the text starts, and both give up `icon_room`
 * of their width for it.
 */
#include "dialogs/frame/row_drawing.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/icons.h"
#include "engine/skeleton.h"
#include "floors/slots/slots.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr double icon_size = 44;
constexpr double icon_room = icon_size + padding;
constexpr double figure_margin = 8;
constexpr double title_scale = 1.25;
constexpr double small_scale = 1.12;

/// Returns where the text beside it begins.
Vec2 draw_line_icon(Canvas& canvas, const Sprite& icon, int frame, Vec2 left) {
    // The rectangle is centred half an icon to the right, so that the icon's left edge falls on
    // `left`. With `left.x` at 100 it spans 100 to 144, and the text starts at 144 plus the
    // padding.
    draw_fitted(canvas, icon, Rect::centred(left + Vec2{icon_size / 2, 0}, icon_size, icon_size), {.frame = frame});
    return left + Vec2{icon_room, 0};
}

} // namespace

// Categories without a case of their own share frame 0, as they share the default colour below.
int category_frame(FloorCategory category) {
    switch (category) {
    case FloorCategory::production: return 1;
    case FloorCategory::supply: return 2;
    case FloorCategory::research: return 3;
    case FloorCategory::education: return 4;
    default: return 0;
    }
}

Colour category_colour(FloorCategory category) {
    switch (category) {
    case FloorCategory::supply: return {255, 96, 96}; // Light enough to read on a dark row.
    case FloorCategory::production: return {0, 255, 126};
    case FloorCategory::research: return {0, 192, 255};
    case FloorCategory::education: return {255, 144, 0};
    default: return {255, 234, 0};
    }
}

void draw_row_title(Canvas& canvas, std::string_view title, Vec2 left, double max_width) {
    canvas.text(title, left, font::bunker_big,
                {.halign = HAlign::left, .scale = title_scale, .max_width = max_width, .shadow = 2});
}

void draw_row_note(Canvas& canvas, std::string_view note, Vec2 left, double max_width) {
    canvas.text(note, left, font::bunker_small,
                {.halign = HAlign::left, .scale = small_scale, .colour = colour_muted, .max_width = max_width});
}

void draw_row_value(Canvas& canvas, const Sprite& icon, int frame, std::string_view value, Vec2 left,
                    double max_width) {
    canvas.text(value, draw_line_icon(canvas, icon, frame, left), font::bunker_big,
                {.halign = HAlign::left, .max_width = max_width - icon_room});
}

void draw_row_price(Canvas& canvas, Price price, Vec2 left, double max_width) {
    // Every currency other than coins gets the premium icon.
    const Sprite& icon = price.currency == Currency::coins ? sprite::reward_coins : sprite::reward_premium;
    draw_row_value(canvas, icon, 0, std::to_string(price.amount), left, max_width);
}

void draw_row_time(Canvas& canvas, std::string_view time, Vec2 left, double max_width, double swell) {
    // The width limit swells with the scale, so text that fits at rest still fits while enlarged.
    // A swell of 1.25 gives a scale of 1.12 * 1.25 = 1.4 and 1.25 times the width.
    canvas.text(time, draw_line_icon(canvas, sprite::icon_clock, 0, left), font::bunker_small,
                {.halign = HAlign::left, .scale = small_scale * swell, .max_width = (max_width - icon_room) * swell});
}

void draw_figure(Canvas& canvas, const Skeleton& figure, Rect area) {
    // The margin is taken off twice, for head and feet. In an area 200 high, a rig of height 368
    // gets (200 - 16) / 368 = 0.5.
    const double scale = (area.height - 2 * figure_margin) / figure.rig().height;
    // Figures face left; mirrored, they look at their own text.
    canvas.skeleton(figure, {area.centre().x, area.bottom() - figure_margin}, {.scale = {-scale, scale}});
}

void draw_item_box(Canvas& canvas, std::string_view name, Rect area) {
    canvas.sprite_stretched(sprite::ui_storage_icon, area);
    const ProductPicture picture = product_picture(name);
    // A name without a picture leaves the box empty.
    if (picture.sprite) draw_fitted(canvas, *picture.sprite, area.grown(-padding), {.frame = picture.frame});
}

} // namespace garrison
