/*
 * Collects the drawing helpers that widgets share: shades, fitted sprites, wrapped and shrunken
 * text, and simple shapes. The text helpers adjust a copy of the style and end in `draw_ttext`,
 * while the filled or outlined shapes compute corners and hand them to `draw_shape`.
 */
#include "foundation/widgets/drawing.h"

#include "art/ui.h"
#include "engine/font.h"
#include "foundation/layout.h"

#include <array>

namespace garrison {
namespace {

void draw_shape(Canvas& canvas, std::span<const Vec2> corners, const ShapeStyle& style) {
    if (style.filled) {
        canvas.polygon(corners, style.colour, style.alpha);
    } else {
        canvas.outline(corners, 1, style.colour, style.alpha);
    }
}

} // namespace

Look pressed_look(Look look) {
    look.tint = black;
    // Multiplying keeps the shade in proportion, so a half-transparent picture gets half the
    // shade.
    look.alpha *= pressed_shade;
    return look;
}

void draw_pressed(Canvas& canvas, const Actor& actor) { canvas.rect(actor.box(), black, pressed_shade); }

void draw_veil(Canvas& canvas, double alpha) { canvas.rect(canvas.view(), black, std::clamp(alpha, 0.0, 1.0)); }

void draw_fitted(Canvas& canvas, const Sprite& sprite, Rect area, Look look) {
    // The smaller ratio lets both sides fit: a 50 by 100 sprite in a 100 by 100 area gets min(2,
    // 1) = 1.
    const double fit = std::min(area.width / sprite.width, area.height / sprite.height);
    look.scale = {look.scale.x * fit, look.scale.y * fit};
    // The centre of the box at position zero is the offset from the sprite's origin to its middle.
    // Taking it away, scaled, centres the picture wherever the origin lies.
    const Vec2 middle = sprite.box_at({}).centre();
    canvas.sprite(sprite, area.centre() - Vec2{middle.x * look.scale.x, middle.y * look.scale.y}, look);
}

void init_scales(Actor& actor, double width, double height) {
    actor.art = &sprite::btn_medium;
    actor.frame = 0;
    // The box comes from the art times the scale, so dividing by the art's size yields the wanted
    // width and height.
    actor.scale = {width / sprite::btn_medium.width, height / sprite::btn_medium.height};
}

void ui_apply_divider(Actor& actor) { actor.y += sprite::ui_divider.height + 1; }

void draw_ttext(Canvas& canvas, std::string_view text, Vec2 position, const Font& font, const TextStyle& style) {
    canvas.text(text, position, font, style);
}

void draw_ttext_s(Canvas& canvas, std::string_view text, Vec2 position, const Font& font, double offset,
                  double shadow_alpha, TextStyle style) {
    style.shadow = offset;
    style.shadow_alpha = shadow_alpha;
    draw_ttext(canvas, text, position, font, style);
}

void draw_ttext_ext(Canvas& canvas, std::string_view text, Vec2 position, const Font& font, double width,
                    TextStyle style) {
    style.wrap = width;
    draw_ttext(canvas, text, position, font, style);
}

double text_box_scale(std::string_view text, Rect area, const Font& font, double scale) {
    constexpr double shrink = 0.95;
    // Zero tells `draw_text_box` to draw nothing. It also keeps the loop below from dividing by
    // zero or chasing a height that no scale can reach.
    if (area.width <= 0 || area.height <= 0 || scale <= 0) return 0;
    while (font.height(text, area.width / scale) * scale > area.height) scale *= shrink;
    return scale;
}

void draw_text_box(Canvas& canvas, std::string_view text, Rect area, const Font& font, TextStyle style) {
    style.scale = text_box_scale(text, area, font, style.scale);
    if (style.scale <= 0) return;
    style.max_width = area.width;
    // Alignment values 0, 1 and 2 mean start, middle and end: with start 100 and length 200 they
    // give 100, 200 and 300.
    const auto along = [](double start, double length, int side) { return start + length * side / 2; };
    const Vec2 anchor{along(area.left, area.width, static_cast<int>(style.halign)),
                      along(area.top, area.height, static_cast<int>(style.valign))};
    // The wrap width is in unscaled font units, as in `text_box_scale`, so lines break where they
    // were measured.
    draw_ttext_ext(canvas, text, anchor, font, area.width / style.scale, style);
}

void draw_string_width(Canvas& canvas, std::string_view text, Vec2 position, const Font& font, double width,
                       TextStyle style) {
    // `width` must not be zero. A text 700 wide in a width of 200 counts as 4 lines and gets scale
    // 0.5 plus the padding term; up to two lines it stays at 1. Either way the caller's
    // `style.scale` is replaced.
    const double lines = std::ceil(font.width(text) / width);
    style.scale = lines > 2 ? 2 / lines + 2 * padding / width : 1;
    draw_ttext_ext(canvas, text, position, font, width / style.scale, style);
}

void draw_rrect(Canvas& canvas, Vec2 centre, double width, double height, const ShapeStyle& style) {
    draw_shape(canvas, corners_of(Rect::centred(centre, width, height)), style);
}

void draw_rround(Canvas& canvas, Vec2 centre, double width, double height, double radius, const ShapeStyle& style) {
    draw_shape(canvas, rounded_corners(Rect::centred(centre, width, height), radius), style);
}

void draw_ttriangle(Canvas& canvas, Vec2 centre, double width, double height, double angle, const ShapeStyle& style) {
    // The corners below span -1 to 1, hence the half sizes. Since y grows downwards, {0, -1} is
    // the tip.
    const Transform place = Transform::placed(centre, {width / 2, height / 2}, -angle);
    draw_shape(canvas, std::array{place({0, -1}), place({1, 1}), place({-1, 1})}, style);
}

void draw_rectangle_border(Canvas& canvas, Rect area, double line_width, Colour colour, double alpha) {
    if (line_width <= 0) return;
    const std::array corners = corners_of(area);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner to the first and so closes the outline.
        canvas.line(corners[i], corners[(i + 1) % corners.size()], line_width, colour, alpha);
        // A disc as wide as the line fills the notch where two sides meet and rounds the corner.
        canvas.circle(corners[i], line_width / 2, colour, alpha);
    }
}

} // namespace garrison
