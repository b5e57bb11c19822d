/*
 * Turns drawing calls in screen positions into the vertices, indices and batches of a DrawList
 * and, when the list asks for it, into layout records. Sprites, skeletons and glyphs pass through
 * image_part, and rounded shapes, circles and lines through polygon; rect and sprite_fan write
 * their own vertices. They end in open_batch, add_vertex and add_triangle, in that order, as a
 * triangle counts towards the last batch and its numbers start at what open_batch returned. Blend,
 * clip and fade are shared state that applies to whatever is drawn while they hold. While
 * noted_sprite is set, image_part also adds what it draws to that record.
 */
#include "engine/canvas.h"

#include "engine/font.h"
#include "engine/skeleton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace garrison {
namespace {

// Untextured shapes sample this one spot. open_batch may put them on whichever atlas page is in
// use, so the spot has to be white on each page.
constexpr Vec2 plain_texel{DrawList::white_texel, DrawList::white_texel};

// Needs at least one point, since the search starts from the first. Callers with spans of varying
// length check the length before they call.
Rect bounds_of(std::span<const Vec2> points) {
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The smallest rectangle around both. An empty one adds nothing.
Rect united(const Rect& a, const Rect& b) {
    // Lets a loop start from an empty Rect: without this test the start's own corner would be
    // drawn into the result and stretch it.
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const double left = std::min(a.left, b.left);
    const double top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

// All four corners are placed because a turn can make any of them the outermost. A square of 10
// turned by 45 degrees gets an upright box about 14.1 wide.
Rect placed_bounds(const Transform& place, Rect area) {
    const std::array<Vec2, 4> corners = corners_of(area);
    return bounds_of(std::array{place(corners[0]), place(corners[1]), place(corners[2]), place(corners[3])});
}

Vec2 texel_at(const Image& image, Vec2 point) {
    return {image.texels.left + (point.x - image.area.left) * image.texels.width / image.area.width,
            image.texels.top + (point.y - image.area.top) * image.texels.height / image.area.height};
}

// With y pointing down, the result is positive when b lies clockwise from a on the screen. cut_to
// and polygon both rest on this sign.
double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// For a clockwise shape this points outwards: from (0, 0) to (10, 0), a top edge, it gives (0,
// -1), which is up. Points that coincide give a zero vector instead of a division by zero;
// rounded_corners can produce such neighbours.
Vec2 unit_normal(Vec2 from, Vec2 to) {
    const double span = distance(from, to);
    return span > 0 ? Vec2{to.y - from.y, from.x - to.x} * (1 / span) : Vec2{};
}

/// Cuts a convex shape down to what lies inside `area`.
std::vector<Vec2> cut_to(std::vector<Vec2> shape, const Rect& area) {
    const auto edges = corners_of(area);
    // Each pass cuts along one side of the area and hands its result to the next. A triangle can
    // gain a corner per pass, so up to seven may come out; once a shape is empty, the later passes
    // leave it so.
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        // Not a yes or no but a signed measure, proportional to the distance from the side and
        // positive within, because corners_of runs clockwise.
        const auto inside = [&](Vec2 point) { return cross(edges[(edge + 1) % 4] - edges[edge], point - edges[edge]); };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Vec2 from = shape[i];
            const Vec2 to = shape[(i + 1) % shape.size()];
            if (inside(from) >= 0) kept.push_back(from);
            // The edge crosses the side only if the signs differ. A corner exactly on the side
            // gives a product of 0 and is kept once by the test above, not twice. With measures 3
            // and -1 the cut lies at 3 / 4 of the way.
            if (inside(from) * inside(to) < 0)
                kept.push_back(lerp(from, to, inside(from) / (inside(from) - inside(to))));
        }
        shape = std::move(kept);
    }
    return shape;
}

/// 0 for left or top, a half for the middle, 1 for right or bottom.
template <class Align>
double share(Align align) {
    // Relies on both enums listing their values in that order, so 0, 1 and 2 become 0, 0.5 and 1.
    // Reordering them would move every aligned text.
    return static_cast<int>(align) / 2.0;
}

} // namespace

std::array<Vec2, 4> corners_of(Rect area) {
    return {
        {{area.left, area.top}, {area.right(), area.top}, {area.right(), area.bottom()}, {area.left, area.bottom()}}};
}

std::vector<Vec2> rounded_corners(Rect area, double radius) {
    // A radius above half the shorter side would make the corner arcs overlap. At exactly half,
    // the arcs of neighbouring corners meet, which is how circle gets its round shape.
    radius = std::min({radius, area.width / 2, area.height / 2});
    // Larger corners get more steps to stay smooth: a radius of 24 gives 8 steps, so 9 points for
    // each corner and 36 in all.
    const int steps = std::clamp(static_cast<int>(radius / 3), 3, 16);
    std::vector<Vec2> result;
    // The first arc runs from 180 to 90 degrees, the next from 90 to 0, and so on, in step with
    // the clockwise order of corners_of. The last point of one arc and the first of the next are
    // the ends of a straight side.
    double angle = 180;
    for (const Vec2 centre : corners_of(area.grown(-radius))) {
        for (int step = 0; step <= steps; ++step) result.push_back(centre + polar(radius, angle - 90.0 * step / steps));
        angle -= 90;
    }
    return result;
}

Canvas::Canvas(DrawList& list, Rect view, int atlas_pages) : list(list), shown(view), atlas_pages(atlas_pages) {}

void Canvas::sprite(const Sprite& sprite, Vec2 position, const Look& look) {
    const Image& picture = sprite.frame(look.frame);
    const Transform place = Transform::placed(position, look.scale, look.angle);
    noting_sprite(sprite, placed_bounds(place, picture.area), look,
                  [&] { image(picture, place, look.tint, look.alpha); });
}

void Canvas::sprite_part(const Sprite& sprite, Rect part, Vec2 top_left, const Look& look) {
    // Image areas are measured from the sprite's origin, while `part` is measured from its top
    // left corner. With an origin of (50, 50), a part that starts at (20, 0) has its corner at
    // (-30, -50).
    const Vec2 corner = Vec2{part.left, part.top} - sprite.origin;
    // The frame's image may cover less than the part asks for, so the record is limited to what
    // image_part will draw.
    const Rect shown_part = intersection({corner.x, corner.y, part.width, part.height}, sprite.frame(look.frame).area);
    const Rect area = placed_bounds(
        Transform::placed(top_left, look.scale, look.angle) * Transform{.origin = corner * -1}, shown_part);
    noting_sprite(sprite, area, look, [&] { draw_part(sprite, part, top_left, look); });
}

void Canvas::draw_part(const Sprite& sprite, Rect part, Vec2 top_left, const Look& look) {
    const Vec2 corner = Vec2{part.left, part.top} - sprite.origin;
    // The transform on the right acts first: it brings the part's corner to zero, so that scale
    // and angle work about that corner and it lands on `top_left`.
    image_part(sprite.frame(look.frame), {corner.x, corner.y, part.width, part.height},
               Transform::placed(top_left, look.scale, look.angle) * Transform{.origin = corner * -1}, look.tint,
               look.alpha);
}

// With corners of 0 the outer rows and columns have no size and are skipped, which leaves the
// middle slice to cover the whole area.
void Canvas::sprite_stretched(const Sprite& sprite, Rect area, const Look& look) { nine_slice(sprite, area, look, 0); }

void Canvas::nine_slice(const Sprite& sprite, Rect area, const Look& look, double corner) {
    // Leaves at least one unit of the sprite between the corners to stretch. A sprite 40 wide with
    // corners of 24 is cut at 19.5 and 20.5.
    corner = std::min({corner, (sprite.width - 1) / 2, (sprite.height - 1) / 2});
    // A small area shrinks its corners evenly both ways. For an area of 30 by 100, corners of 19.5
    // are drawn at 15, and the middle column, now of no width, is skipped below.
    const double drawn_corner = std::min({corner, area.width / 2, area.height / 2});
    const auto cuts = [](double size, double margin) { return std::array{0.0, margin, size - margin, size}; };
    const auto from_x = cuts(sprite.width, corner);
    const auto from_y = cuts(sprite.height, corner);
    const auto to_x = cuts(area.width, drawn_corner);
    const auto to_y = cuts(area.height, drawn_corner);
    // The nine slices share one record. They use draw_part because sprite_part would try to record
    // each slice by itself whenever the whole had not been recorded.
    noting_sprite(sprite, area, look, [&] {
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const Rect part{from_x[column], from_y[row], from_x[column + 1] - from_x[column],
                                from_y[row + 1] - from_y[row]};
                const Vec2 size{to_x[column + 1] - to_x[column], to_y[row + 1] - to_y[row]};
                if (part.width <= 0 || part.height <= 0 || size.x <= 0 || size.y <= 0) continue;
                // The scale comes from the slice and the area alone; the look's own scale and
                // angle have no effect here.
                draw_part(sprite, part, {area.left + to_x[column], area.top + to_y[row]},
                          {.frame = look.frame,
                           .scale = {size.x / part.width, size.y / part.height},
                           .tint = look.tint,
                           .alpha = look.alpha});
            }
        }
    });
}

void Canvas::sprite_fan(const Sprite& sprite, Vec2 position, std::span<const Vec2> fan, const Look& look) {
    const Image& picture = sprite.frame(look.frame);
    // texel_at divides by this width.
    if (picture.area.width <= 0) return;
    const Transform place = Transform::placed(position, look.scale, look.angle);
    // The record is made here rather than by noting_sprite, because its area depends on the fan:
    // the box round the placed fan, as far as it meets the box round the picture.
    if (list.record_layout && look.alpha > 0 && fan.size() > 2) {
        std::vector<Vec2> points;
        for (const Vec2 point : fan) points.push_back(place(point));
        Drawn* drawn =
            note(Drawn::Kind::sprite, sprite.name, intersection(bounds_of(points), placed_bounds(place, picture.area)));
        if (drawn) {
            drawn->alpha = look.alpha * fade;
            drawn->colour = look.tint;
            drawn->on = look.on;
        }
    }
    // Each triangle is cut by itself because cut_to needs a convex shape, which a fan as a whole,
    // such as three quarters of a disc, need not be.
    for (std::size_t i = 2; i < fan.size(); ++i) {
        // Beyond the picture's area lie its neighbours in the atlas.
        const std::vector<Vec2> shape = cut_to({fan[0], fan[i - 1], fan[i]}, picture.area);
        // Asked for again for each triangle, as the number of corners left after the cut varies
        // and `first` must be the number of the next vertex.
        const int first = open_batch(picture.texture);
        for (const Vec2 point : shape) add_vertex(place(point), texel_at(picture, point), look.tint, look.alpha);
        // The cut shape is convex, so a fan from its first corner fills it: five corners give
        // three triangles, and fewer than three give none.
        for (int k = 2; k < static_cast<int>(shape.size()); ++k) add_triangle(first, first + k - 1, first + k);
    }
}

void Canvas::image(const Image& image, const Transform& place, Colour tint, double alpha) {
    image_part(image, image.area, place, tint, alpha);
}

void Canvas::skeleton(const Skeleton& skeleton, Vec2 position, const Look& look) {
    // A generous distance that pieces are taken to stay within, used to skip the skeleton before
    // its pose is worked out. The factors' signs are dropped since a negative one mirrors: a
    // height of 100 at scale (-1.5, 1) gives 300.
    const double reach = 2 * skeleton.rig().height * std::max(std::abs(look.scale.x), std::abs(look.scale.y));
    if (!shown.grown(reach).contains(position)) return;
    const Transform place = Transform::placed(position, look.scale, look.angle);
    const Skeleton::Pose pose = skeleton.pose();
    Drawn* noted = nullptr;
    if (list.record_layout && look.alpha > 0) {
        Rect area;
        // The area is needed before anything is drawn, because the record has to exist when
        // image_part adds the pieces to it.
        for (const Rig::Piece& piece : skeleton.skin().pieces)
            area = united(area, placed_bounds(place * pose[piece.bone], piece.image.area));
        noted = note(Drawn::Kind::skeleton, skeleton.rig().name, area);
    }
    if (noted) {
        noted->alpha = look.alpha * fade;
        noted->colour = look.tint;
        // An index, unlike the pointer, stays right however the layout grows. It must be taken
        // before another record is added.
        noted_sprite = list.layout.size() - 1;
    }
    for (const Rig::Piece& piece : skeleton.skin().pieces)
        image(piece.image, place * pose[piece.bone], look.tint, look.alpha);
    // Without this, images drawn later would be added to this skeleton's record.
    noted_sprite.reset();
}

void Canvas::text(std::string_view text, Vec2 position, const Font& font, const TextStyle& style) {
    if (text.empty() || style.alpha <= 0 || style.scale <= 0) return;
    const std::vector<std::string_view> lines = font.lines(text, style.wrap);
    double width = 0;
    for (const std::string_view line : lines) width = std::max(width, font.line_width(line));
    // The style gives its spacing in font sizes, so 1.2 at a size of 20 means 24 from line to
    // line, before scaling.
    const double spacing = style.line_spacing > 0 ? style.line_spacing * font.size : font.line_spacing(style.wrap);
    const double height = font.line_height + static_cast<double>(lines.size() - 1) * spacing;
    // The limit applies to the widest line after scaling. A width of 200 at scale 1.5 would be
    // drawn 300 wide; with a max_width of 240 the scale becomes 240 / 200 = 1.2, for all lines
    // alike.
    const double scale =
        style.max_width > 0 && width * style.scale > style.max_width ? style.max_width / width : style.scale;
    const Rect box{position.x - width * scale * share(style.halign), position.y - height * scale * share(style.valign),
                   width * scale, height * scale};
    // A text that the display does not show is still recorded in the layout, where it may be missing.
    if (!box.overlaps(shown) && !list.record_layout) return;
    if (list.record_texts && box.overlaps(shown)) list.texts.emplace_back(text);

    // Lines are laid out as if upright; pen_at then turns each starting point about `position` and
    // gives the glyphs the same angle, so that the text turns as one block.
    const Transform turned = Transform::placed(position, {1, 1}, style.angle);
    double baseline = box.top + font.baseline * scale;
    Rect ink;
    std::vector<DrawnPiece> glyphs;
    for (const std::string_view line : lines) {
        // Each line is aligned by its own width, not by the box, which has the width of the widest
        // line.
        const Vec2 start{position.x - font.line_width(line) * scale * share(style.halign), baseline};
        const auto pen_at = [&](Vec2 point) {
            return Transform::placed(turned(point - position), {scale, scale}, style.angle);
        };
        // Later triangles lie over earlier ones, so the shadow comes first, then the rim, then the
        // glyphs.
        if (style.shadow != 0)
            text_line(line, pen_at(start + Vec2{style.shadow, style.shadow}), font, style, TextCopy::shadow, nullptr);
        if (style.outline > 0) {
            // Copies round the glyphs, eight ways, make the rim.
            constexpr int ways = 8;
            for (int way = 0; way < ways; ++way) {
                const double turn = 2 * std::numbers::pi * way / ways;
                const Vec2 offset = Vec2{std::cos(turn), std::sin(turn)} * style.outline;
                text_line(line, pen_at(start + offset), font, style, TextCopy::outline, nullptr);
            }
        }
        // The ink and the recorded pieces come from this pass alone, so a shadow or rim does not
        // enlarge the text's recorded area.
        ink = united(ink, text_line(line, pen_at(start), font, style, TextCopy::glyphs, &glyphs));
        baseline += spacing * scale;
    }
    if (list.record_layout) {
        // A text without ink, such as one of spaces, is recorded with an empty area at the corner
        // of its box instead of at the screen's origin.
        if (ink.width <= 0) ink = {box.left, box.top, 0, 0};
        if (Drawn* drawn = note(Drawn::Kind::text, text, ink)) {
            constexpr double points_to_units = 4.0 / 3;
            drawn->em = font.size * points_to_units * scale;
            // True only when max_width, and not the style's own scale, made the text smaller.
            drawn->shrunk = scale < style.scale;
            drawn->on = style.on;
            drawn->alpha = style.alpha * fade;
            drawn->colour = style.colour;
            drawn->shadow = style.shadow * scale;
            drawn->shadow_alpha = style.shadow != 0 ? style.shadow_alpha : 0;
            drawn->outline = style.outline;
            drawn->outline_colour = style.outline_colour;
            drawn->outline_alpha = style.outline > 0 ? style.outline_alpha : 0;
            drawn->pieces = std::move(glyphs);
        }
    }
}

void Canvas::rect(Rect area, Colour colour, double alpha) {
    if (alpha <= 0 || area.width <= 0 || area.height <= 0 || !area.overlaps(shown)) return;
    if (list.record_layout) {
        // note returns null for a veil that does not cover the display, and the area is then
        // recorded as an ordinary shape.
        if (Drawn* veil = note(Drawn::Kind::veil, "", area)) {
            veil->alpha = alpha * fade;
            veil->colour = colour;
        } else {
            note_shape(corners_of(area), colour, alpha);
        }
    }
    const int first = open_batch(std::nullopt);
    for (const Vec2 corner : corners_of(area)) add_vertex(corner, plain_texel, colour, alpha);
    add_triangle(first, first + 1, first + 2);
    add_triangle(first, first + 2, first + 3);
}

void Canvas::rounded_rect(Rect area, double radius, Colour colour, double alpha) {
    if (area.width > 0 && area.height > 0 && area.overlaps(shown))
        polygon(rounded_corners(area, radius), colour, alpha);
}

void Canvas::circle(Vec2 centre, double radius, Colour colour, double alpha) {
    // The radius is half the side of the square, so no straight sides remain between the arcs.
    rounded_rect(Rect::centred(centre, 2 * radius, 2 * radius), radius, colour, alpha);
}

void Canvas::line(Vec2 from, Vec2 to, double width, Colour colour, double alpha) {
    // Half the width goes to either side of the line. From (0, 0) to (10, 0) with a width of 4 the
    // corners are (0, -2), (10, -2), (10, 2) and (0, 2). A line of no length collapses to a point.
    const Vec2 side = unit_normal(from, to) * (width / 2);
    polygon(std::array{from + side, to + side, to - side, from - side}, colour, alpha);
}

void Canvas::polygon(std::span<const Vec2> corners, Colour colour, double alpha) {
    // The count is tested before bounds_of, which needs a point. The box is grown by 1 to take in
    // the rim, which reaches up to 0.7 beyond the corners.
    if (alpha <= 0 || corners.size() < 3 || !bounds_of(corners).grown(1).overlaps(shown)) return;
    if (list.record_layout) note_shape(corners, colour, alpha);
    const int count = static_cast<int>(corners.size());
    // Twice the signed area. Its sign tells which way round the corners run, so that the rim
    // points outwards for either order.
    double winding = 0;
    for (int i = 0; i < count; ++i) winding += cross(corners[i], corners[(i + 1) % count]);

    // Each corner is an inner vertex and an outer, transparent one: the thin rim between them smooths the edge.
    constexpr double half_rim = 0.7;
    const int first = open_batch(std::nullopt);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        const Vec2 normal =
            unit_normal(corners[(i + count - 1) % count], corner) + unit_normal(corner, corners[(i + 1) % count]);
        // Adding the two edges' normals gives the direction between them, and dividing by the
        // length brings the offset to 0.7. The floor of 1 keeps a very sharp corner, whose normals
        // nearly cancel, from dividing by almost nothing.
        const Vec2 outward = normal * (std::copysign(half_rim, winding) / std::max(length(normal), 1.0));
        add_vertex(corner - outward, plain_texel, colour, alpha);
        add_vertex(corner + outward, plain_texel, colour, 0);
    }
    for (int i = 0; i < count; ++i) {
        // Inner vertices have even offsets from `first` and outer ones odd. The fill is a fan from
        // the first inner vertex, which needs a convex shape, and each edge adds two rim
        // triangles: four corners make 8 vertices and 2 + 8 triangles.
        const int inner = first + 2 * i;
        const int next = first + 2 * ((i + 1) % count);
        if (i > 0 && i + 1 < count) add_triangle(first, inner, next);
        add_triangle(inner, inner + 1, next + 1);
        add_triangle(inner, next + 1, next);
    }
}

void Canvas::outline(std::span<const Vec2> corners, double width, Colour colour, double alpha) {
    // Each edge is a polygon of its own, so with a layout each visible edge is also recorded as
    // its own shape.
    for (std::size_t i = 0; i < corners.size(); ++i)
        line(corners[i], corners[(i + 1) % corners.size()], width, colour, alpha);
}

void Canvas::image_part(const Image& image, Rect part, const Transform& place, Colour tint, double alpha) {
    // Keeps the texels within this image; beyond its area the texture may hold other pictures.
    part = intersection(part, image.area);
    if (alpha <= 0 || part.width <= 0 || part.height <= 0) return;
    const std::array<Vec2, 4> corners = corners_of(part);
    const std::array placed{place(corners[0]), place(corners[1]), place(corners[2]), place(corners[3])};
    if (!bounds_of(placed).overlaps(shown)) return;
    if (noted_sprite) {
        // Texels follow the unplaced corners, so the first and third span the piece's rectangle in
        // the texture even when it is drawn turned or mirrored.
        const Vec2 from = texel_at(image, corners[0]);
        const Vec2 to = texel_at(image, corners[2]);
        const Vec2 corner{shown.left, shown.top};
        list.layout[*noted_sprite].pieces.push_back(
            {.texture = image.texture,
             .texels = {from.x, from.y, to.x - from.x, to.y - from.y},
             .corners = {placed[0] - corner, placed[1] - corner, placed[2] - corner, placed[3] - corner}});
    }
    const int first = open_batch(image.texture);
    for (std::size_t i = 0; i < corners.size(); ++i) add_vertex(placed[i], texel_at(image, corners[i]), tint, alpha);
    add_triangle(first, first + 1, first + 2);
    add_triangle(first, first + 2, first + 3);
}

Rect Canvas::text_line(std::string_view line, Transform pen, const Font& font, const TextStyle& style, TextCopy copy,
                       std::vector<DrawnPiece>* glyphs) {
    Rect ink;
    while (!line.empty()) {
        // Takes the glyph off the front of `line`, which is what brings the loop to its end.
        const Glyph& glyph = font.take_glyph(line);
        if (list.record_layout && glyph.image.area.width > 0) {
            ink = united(ink, placed_bounds(pen, glyph.image.area));
            if (glyphs) {
                const std::array<Vec2, 4> corners = corners_of(glyph.image.area);
                const Vec2 corner{shown.left, shown.top};
                glyphs->push_back({.texture = glyph.image.texture,
                                   .texels = glyph.image.texels,
                                   .corners = {pen(corners[0]) - corner, pen(corners[1]) - corner,
                                               pen(corners[2]) - corner, pen(corners[3]) - corner}});
            }
        }
        if (copy == TextCopy::shadow) {
            image(glyph.image, pen, black, style.alpha * style.shadow_alpha);
        } else if (copy == TextCopy::outline) {
            // Where two copies overlap, as along most of the rim, they make up the rim's alpha.
            image(glyph.image, pen, style.outline_colour, style.alpha * (1 - std::sqrt(1 - style.outline_alpha)));
        } else {
            // A glyph with colours of its own is tinted white, which leaves them as they are.
            image(glyph.image, pen, glyph.coloured ? white : style.colour, style.alpha);
        }
        // The step goes through the pen itself, so it follows the text's scale and angle: an
        // advance of 10 at scale 2, unturned, moves the pen 20 to the right.
        pen.origin = pen({glyph.advance, 0});
    }
    return ink;
}

Rect Canvas::cut_clip(Rect area) const { return clip ? cut_to_rect(area, *clip) : area; }

Rect Canvas::cut_to_rect(Rect area, Rect frame) {
    const Rect both = intersection(area, frame);
    // Rectangles that do not meet give a size of 0 rather than a negative one, so a clip cut this
    // way stays a valid, empty area.
    return {both.left, both.top, std::max(both.width, 0.0), std::max(both.height, 0.0)};
}

void Canvas::note_shape(std::span<const Vec2> corners, Colour colour, double alpha) {
    if (Drawn* shape = note(Drawn::Kind::shape, "shape", bounds_of(corners))) {
        shape->alpha = alpha * fade;
        shape->colour = colour;
        for (const Vec2 corner : corners) shape->corners.push_back({corner.x - shown.left, corner.y - shown.top});
    }
}

void Canvas::means_veil(bool veiled) {
    if (!list.record_layout) return;
    // The alpha serves as the answer, 1 for a veil and 0 for none, so a record is made in both
    // cases.
    list.layout.push_back(Drawn{.kind = Drawn::Kind::meant_veil,
                                .box = {0, 0, shown.width, shown.height},
                                .alpha = veiled ? 1.0 : 0.0,
                                .depth = drawer_depth,
                                .pass = drawer_pass,
                                .drawer = drawer,
                                .owners = drawer_owners});
}

// Returns null when there is nothing to record, so callers must test the result. They should fill
// the record in at once, before another is added to the layout.
Drawn* Canvas::note(Drawn::Kind kind, std::string_view name, Rect area) {
    const Rect display{0, 0, shown.width, shown.height};
    const Rect on_display{area.left - shown.left, area.top - shown.top, area.width, area.height};
    if (kind == Drawn::Kind::veil) {
        // Only what hides the whole display is a veil; lesser shapes are not recorded.
        const bool covers = on_display.left <= 0 && on_display.top <= 0 && on_display.right() >= display.width &&
                            on_display.bottom() >= display.height;
        if (!covers) return nullptr;
        return &list.layout.emplace_back(Drawn{.kind = kind,
                                               .box = display,
                                               .reach = on_display,
                                               .depth = drawer_depth,
                                               .pass = drawer_pass,
                                               .drawer = drawer,
                                               .owners = drawer_owners});
    }
    // `reach` keeps what the clip leaves even where it runs beyond the display, while `visible` is
    // the part of it on the display.
    const Rect reach = clip ? cut_to_rect(on_display, *clip) : on_display;
    const Rect visible = cut_to_rect(reach, display);
    const bool text = kind == Drawn::Kind::text;
    // Texts are recorded even when none of them shows, so that the layout can tell of one that is
    // cut off or out of view.
    if ((visible.width <= 0 || visible.height <= 0) && !text) return nullptr;
    Drawn& noted = list.layout.emplace_back(Drawn{.kind = kind,
                                                  .name = std::string(name),
                                                  .box = visible,
                                                  .reach = reach,
                                                  .light = blend == Blend::additive,
                                                  .depth = drawer_depth,
                                                  .pass = drawer_pass,
                                                  .drawer = drawer,
                                                  .owners = drawer_owners,
                                                  .scenery = as_scenery,
                                                  .scrolls = scrolling,
                                                  .sideways = scrolling && window_sideways,
                                                  .window = scrolling ? window : Rect{},
                                                  .at_start = scrolling && window_at_start,
                                                  .tapped = tapped});
    if (text) {
        noted.ink = on_display;
        constexpr double spare = 0.5;
        // Only the fixed clips count here, because a scrolling window is meant to cut what passes
        // its edges. The test uses the whole ink, before any clip.
        noted.cut = fixed_clip && !fixed_clip->holds(on_display, spare);
    }
    return &noted;
}

int Canvas::open_batch(std::optional<TextureId> texture) {
    const DrawList::Batch* last = list.batches.empty() ? nullptr : &list.batches.back();
    // An untextured shape stays on the atlas page in use, which saves a batch: after a sprite on
    // page 2 it uses page 2 as well. After a texture that is no atlas page, or at the start, it
    // takes page 0.
    const TextureId wanted = texture.value_or(last && last->texture < atlas_pages ? last->texture : 0);
    // A batch has one texture, blend and clip, so a change in any of them starts a new one at the
    // current end of the indices.
    if (!last || last->texture != wanted || last->blend != blend || last->clip != clip) {
        list.batches.push_back({wanted, blend, clip, static_cast<int>(list.indices.size()), 0});
    }
    return static_cast<int>(list.vertices.size());
}

void Canvas::add_vertex(Vec2 position, Vec2 texel, Colour colour, double alpha) {
    // The fade is applied here for everything drawn, so callers pass their own alpha; the layout
    // records multiply it in for themselves.
    alpha *= fade;
    list.vertices.push_back({static_cast<float>(position.x - shown.left), static_cast<float>(position.y - shown.top),
                             colour.red, colour.green, colour.blue,
                             static_cast<std::uint8_t>(alpha > 0 ? std::min(alpha, 1.0) * 255 : 0),
                             static_cast<float>(texel.x), static_cast<float>(texel.y)});
}

void Canvas::add_triangle(int a, int b, int c) {
    list.indices.push_back(a);
    list.indices.push_back(b);
    list.indices.push_back(c);
    // The draw call covers this many indices from the batch's start, so triangles of one batch
    // must be added before the next is opened.
    list.batches.back().index_count += 3;
}

} // namespace garrison
