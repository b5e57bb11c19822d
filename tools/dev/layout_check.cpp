#include "dev/layout_check.h"

#include "foundation/text/strings.h"
#include "foundation/widgets/layers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace garrison {
namespace {

constexpr double tolerance = layout_tolerance;
/// Art that lets more than this much through hides nothing; a shape must be nearly opaque to hide, since a shade
/// laid over a locked row or a waiting band dims what it lies on by design.
constexpr double covering_alpha = 0.5;
constexpr double covering_shape_alpha = 0.9;
constexpr int opaque = 128;

/// Whether the two boxes share more than the tolerance in both directions.
bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.right(), b.right()) - std::max(a.left, b.left) > tolerance &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top) > tolerance;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left - tolerance && inner.top >= outer.top - tolerance &&
           inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

bool empty(const Rect& box) { return box.width <= 0 || box.height <= 0; }

Rect shared(const Rect& a, const Rect& b) {
    const double left = std::max(a.left, b.left);
    const double top = std::max(a.top, b.top);
    return {left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
}

std::size_t rank_of(const Drawn& item) { return layer::rank(item.depth, item.pass); }

bool is_art(const Drawn& item) {
    return item.kind == Drawn::Kind::sprite || item.kind == Drawn::Kind::shape || item.kind == Drawn::Kind::skeleton;
}

/// Where a point lies in a piece, from 0 to 1 along its top and its left side; outside when it lies beyond them.
std::optional<Vec2> share_in(const DrawnPiece& piece, Vec2 point) {
    const Vec2 across = piece.corners[1] - piece.corners[0];
    const Vec2 down = piece.corners[3] - piece.corners[0];
    const double determinant = across.x * down.y - across.y * down.x;
    if (std::abs(determinant) < 1e-9) return std::nullopt;
    const Vec2 offset = point - piece.corners[0];
    const Vec2 share{(offset.x * down.y - offset.y * down.x) / determinant,
                     (across.x * offset.y - across.y * offset.x) / determinant};
    if (share.x < 0 || share.x > 1 || share.y < 0 || share.y > 1) return std::nullopt;
    return share;
}

/// The texel of the art at the point, if a piece of it lies there.
std::optional<Pixel> texel_at(const Drawn& art, Vec2 point, std::span<const Bitmap> atlas) {
    std::optional<Pixel> found;
    for (const DrawnPiece& piece : art.pieces) {
        const std::optional<Vec2> share = share_in(piece, point);
        if (!share || piece.texture < 0 || piece.texture >= static_cast<int>(atlas.size())) continue;
        const Bitmap& page = atlas[piece.texture];
        const int column =
            std::clamp(static_cast<int>(piece.texels.left + share->x * piece.texels.width), 0, page.width - 1);
        const int row =
            std::clamp(static_cast<int>(piece.texels.top + share->y * piece.texels.height), 0, page.height - 1);
        const Pixel texel = page.at(column, row);
        if (texel.alpha >= opaque) return texel;
        found = texel;
    }
    return found;
}

/// Whether the point lies inside the convex shape.
bool inside(std::span<const Vec2> corners, Vec2 point) {
    double sign = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const Vec2 offset = point - corners[i];
        const double side = edge.x * offset.y - edge.y * offset.x;
        if (std::abs(side) < 1e-9) continue;
        if (sign == 0) sign = side;
        if ((side > 0) != (sign > 0)) return false;
    }
    return true;
}

/// Whether the art has ink at the point. Without the atlas, a sprite is inked all over its box.
bool inked_at(const Drawn& art, Vec2 point, std::span<const Bitmap> atlas) {
    if (!art.box.contains(point)) return false;
    if (art.kind == Drawn::Kind::shape) return art.corners.size() < 3 || inside(art.corners, point);
    if (atlas.empty() || art.pieces.empty()) return true;
    const std::optional<Pixel> texel = texel_at(art, point, atlas);
    return texel && texel->alpha >= opaque;
}

/// Calls `visit` for points of the area, every `step` units, until it returns false. Returns whether all passed.
template <class Visit>
bool every_point(const Rect& area, double step, const Visit& visit) {
    const int across = std::max(1, static_cast<int>(std::ceil(area.width / step)));
    const int down = std::max(1, static_cast<int>(std::ceil(area.height / step)));
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            if (!visit(Vec2{area.left + (column + 0.5) * area.width / across,
                            area.top + (row + 0.5) * area.height / down}))
                return false;
        }
    }
    return true;
}

/// Calls `visit` for points along the edge of the area, every `step` units, until it returns false.
template <class Visit>
bool every_edge_point(const Rect& area, double step, const Visit& visit) {
    const int across = std::max(1, static_cast<int>(std::ceil(area.width / step)));
    const int down = std::max(1, static_cast<int>(std::ceil(area.height / step)));
    for (int i = 0; i <= across; ++i) {
        const double x = area.left + i * area.width / across;
        if (!visit(Vec2{x, area.top}) || !visit(Vec2{x, area.bottom()})) return false;
    }
    for (int i = 1; i < down; ++i) {
        const double y = area.top + i * area.height / down;
        if (!visit(Vec2{area.left, y}) || !visit(Vec2{area.right(), y})) return false;
    }
    return true;
}

/// The relative luminance of a colour, from 0 for black to 1 for white.
double luminance(double red, double green, double blue) {
    const auto linear = [](double channel) {
        channel /= 255;
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double contrast(double one, double other) { return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05); }

std::string quoted(const std::string& text) { return string_append("\"", text, "\""); }

std::string rounded(double value) {
    std::array<char, 32> digits{};
    std::snprintf(digits.data(), digits.size(), "%.1f", value);
    return digits.data();
}

/// Whether each item was drawn in the same place in the frame before. A button or label that breathes in place,
/// growing and shrinking about its middle, is at rest too: it is judged at the size it has now.
std::vector<bool> at_rest(std::span<const Drawn> drawn, std::span<const Drawn> frame_before) {
    const auto same = [](const Drawn& a, const Drawn& b) {
        constexpr double still = 0.01;
        constexpr double breath = 0.3;
        const auto near = [](double one, double other) { return std::abs(one - other) < still; };
        const auto breathes = [](double one, double other) { return std::abs(one - other) <= breath * other; };
        const Rect& one = a.kind == Drawn::Kind::text ? a.ink : a.box;
        const Rect& other = b.kind == Drawn::Kind::text ? b.ink : b.box;
        return a.kind == b.kind && a.name == b.name && near(one.centre().x, other.centre().x) &&
               near(one.centre().y, other.centre().y) && breathes(one.width, other.width) &&
               breathes(one.height, other.height) && near(a.alpha, b.alpha);
    };
    std::vector<bool> resting(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        resting[i] = std::ranges::any_of(frame_before, [&](const Drawn& before) { return same(drawn[i], before); });
    }
    return resting;
}

class Judge {
public:
    Judge(std::span<const Drawn> items, std::vector<bool> resting, const LayoutRules& rules)
        : drawn(items), resting(std::move(resting)), rules(rules), stratum(drawn.size()), opens(drawn.size()),
          hidden_known(drawn.size()), hidden_by(drawn.size()) {
        const Rect display{0, 0, rules.display.x, rules.display.y};
        int current = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& item = drawn[i];
            const bool veils =
                item.kind == Drawn::Kind::veil || (item.kind == Drawn::Kind::sprite && !item.light &&
                                                   item.alpha >= covering_alpha && within(display, item.box));
            if (veils) {
                ++current;
                opens[i] = true;
            }
            stratum[i] = current;
        }
    }

    std::vector<std::string> faults() {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].kind == Drawn::Kind::text) {
                if (resting[i]) judge_text(i);
            } else if (is_art(drawn[i]) && resting[i]) {
                judge_art(drawn[i]);
            }
        }
        overlaps();
        return std::move(found);
    }

    /// Texts of one layer that overlap. Texts that move are judged too: labels that walk must not run together.
    std::vector<std::string> overlaps() {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!shown_text(i)) continue;
            for (std::size_t k = i + 1; k < drawn.size() && stratum[k] == stratum[i]; ++k) {
                if (shown_text(k) && rank_of(drawn[k]) == rank_of(drawn[i]) && overlap(drawn[i].box, drawn[k].box)) {
                    found.push_back(
                        string_append("texts overlap: ", quoted(drawn[i].name), " and ", quoted(drawn[k].name)));
                }
            }
        }
        return found;
    }

private:
    bool shown_text(std::size_t index) {
        const Drawn& text = drawn[index];
        return text.kind == Drawn::Kind::text && !empty(text.box) && text.alpha >= covering_alpha && !hidden(index);
    }

    /// Whether opaque art drawn after the text, other than its plate, hides all of it: a dialog's panel over the
    /// bunker, say. What no one sees is not judged, but a sprite of its own layer that hides it is a fault.
    bool hidden(std::size_t index) {
        if (!hidden_known[index]) {
            hidden_known[index] = true;
            const Drawn& text = drawn[index];
            const std::optional<std::size_t> plate = plate_of(index);
            for (std::size_t k = index + 1; k < drawn.size() && !hidden_by[index]; ++k) {
                const Drawn& art = drawn[k];
                const double least_alpha = art.kind == Drawn::Kind::shape ? covering_shape_alpha : covering_alpha;
                hidden_by[index] = is_art(art) && !art.light && art.alpha >= least_alpha && k != plate && resting[k] &&
                                   hides(art, text.box);
            }
        }
        return hidden_by[index];
    }

    void judge_text(std::size_t index) {
        const Drawn& text = drawn[index];
        const Rect display{0, 0, rules.display.x, rules.display.y};
        const bool fixed_layer = !layer::table[rank_of(text)].scrolls;
        if (text.cut) found.push_back("a text is cut by a clip: " + quoted(text.name));
        if (empty(text.box)) {
            if (!text.cut && fixed_layer && !overlap(text.reach, display))
                found.push_back("a text lies off the display: " + quoted(text.name));
            return;
        }
        if (text.alpha < covering_alpha) return;
        const std::optional<std::size_t> plate = plate_of(index);
        if (plate && !on_ink(drawn[*plate], text)) {
            found.push_back(string_append("a text sticks out of ", drawn[*plate].name, ": ", quoted(text.name)));
        }
        judge_covers(index, plate);
        if (hidden(index)) return;
        if (!within(text.reach, display)) found.push_back("a text leaves the display: " + quoted(text.name));
        if (text.box.left < rules.column_left - tolerance || text.box.right() > rules.column_right + tolerance) {
            found.push_back("a text leaves the play column: " + quoted(text.name));
        }
        if (text.em < legible_em) {
            found.push_back(string_append("a text is ", text.shrunk ? "shrunk to" : "set at", " an em of ",
                                          rounded(text.em), ": ", quoted(text.name)));
        }
        if (plate) judge_contrast(text, drawn[*plate]);
    }

    /// Art of its own layer over the text's ink, other than its plate and what lies under the plate, and art of
    /// a nearer layer that is not meant to lie over it.
    void judge_covers(std::size_t index, std::optional<std::size_t> plate) {
        const Drawn& text = drawn[index];
        const std::size_t text_rank = rank_of(text);
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const Drawn& art = drawn[k];
            // A sprite over the whole display opens a stratum of its own, but it hides its own layer's texts below it.
            const bool veiling = opens[k] && art.kind == Drawn::Kind::sprite && stratum[k] == stratum[index] + 1 &&
                                 rank_of(art) == text_rank;
            const double least_alpha = art.kind == Drawn::Kind::shape ? covering_shape_alpha : covering_alpha;
            if ((stratum[k] != stratum[index] && !veiling) || k == index || !is_art(art) || art.light ||
                art.alpha < least_alpha || !resting[k] || (plate && k <= *plate) || !overlap(text.box, art.box))
                continue;
            const std::size_t art_rank = rank_of(art);
            if (art_rank < text_rank || (art_rank > text_rank && layer::lies_over(art_rank, text_rank))) continue;
            if (!has_ink_over(art, text.box)) continue;
            if (k < index) {
                found.push_back(string_append("a sprite lies under a text that is not on it: ", art.name, " under ",
                                              quoted(text.name)));
            } else {
                found.push_back(string_append(
                    hides(art, text.box) ? "a sprite hides a text: " : "a sprite covers a text: ", art.name, " over ",
                    quoted(text.name)));
            }
        }
    }

    void judge_art(const Drawn& art) {
        const std::size_t art_rank = rank_of(art);
        const bool figure = art.kind == Drawn::Kind::skeleton;
        constexpr std::size_t edges_rank = layer::table.size() - 2;
        if (art.kind == Drawn::Kind::shape || art_rank >= edges_rank) return;
        if (!figure && layer::table[art_rank].scrolls) return;
        const double column_width = rules.column_right - rules.column_left;
        if (art.reach.width >= column_width - 2 * tolerance || art.alpha < covering_alpha) return;
        const Rect display{0, 0, rules.display.x, rules.display.y};
        const Rect& reach = art.reach;
        const auto crosses = [&](double edge) {
            return reach.left < edge - tolerance && reach.right() > edge + tolerance;
        };
        if (!figure && !within(reach, display) && !empty(art.box)) {
            found.push_back("a sprite is cut by the display: " + art.name);
        } else if (crosses(rules.column_left) || crosses(rules.column_right)) {
            found.push_back(string_append(figure ? "a figure" : "a sprite", " is cut by the play column: ", art.name));
        }
    }

    /// Whether the plate's ink lies under all of the text, looked at along the edge of each glyph's box every few
    /// units, or of its box when it has no glyphs. A sliver that a window or the display leaves is not judged.
    bool on_ink(const Drawn& plate, const Drawn& text) const {
        constexpr double step = 3;
        if (text.box.width <= 2 * tolerance || text.box.height <= 2 * tolerance) return true;
        const auto on_plate = [&](Vec2 point) {
            return !text.box.contains(point) || inked_at(plate, point, rules.atlas);
        };
        if (text.pieces.empty()) return every_edge_point(text.box.grown(-tolerance), step, on_plate);
        for (const DrawnPiece& glyph : text.pieces) {
            Vec2 middle{};
            for (const Vec2 corner : glyph.corners) middle = middle + corner * 0.25;
            for (std::size_t i = 0; i < glyph.corners.size(); ++i) {
                // Along the edge from this corner to the next, a tolerance inwards.
                const auto inward = [&](Vec2 point) {
                    const Vec2 towards = middle - point;
                    const double span = std::hypot(towards.x, towards.y);
                    return span > tolerance ? point + towards * (tolerance / span) : middle;
                };
                const Vec2 from = glyph.corners[i];
                const Vec2 to = glyph.corners[(i + 1) % glyph.corners.size()];
                const int steps = std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / step));
                for (int k = 0; k < steps; ++k) {
                    if (!on_plate(inward(from + (to - from) * (static_cast<double>(k) / steps)))) return false;
                }
            }
        }
        return true;
    }

    /// Whether the art has ink over the inner part of the box, beyond the tolerance.
    bool has_ink_over(const Drawn& art, const Rect& box) const {
        constexpr double step = 1.5;
        const Rect area = shared(box.grown(-tolerance), art.box);
        if (empty(area)) return false;
        return !every_point(area, step, [&](Vec2 point) { return !inked_at(art, point, rules.atlas); });
    }

    /// Whether the art's ink lies over all of the box.
    bool hides(const Drawn& art, const Rect& box) const {
        constexpr double step = 1.5;
        if (!within(box, art.box)) return false;
        return every_point(box, step, [&](Vec2 point) { return inked_at(art, point, rules.atlas); });
    }

    /// The sprite or shape that the text is drawn on: as the drawing said, or a sprite named by the text's style
    /// that comes after it.
    std::optional<std::size_t> plate_of(std::size_t index) const {
        const Drawn& text = drawn[index];
        if (text.plate || !text.on) return text.plate;
        std::optional<std::size_t> anyone;
        for (std::size_t k = index + 1; k < drawn.size() && stratum[k] == stratum[index]; ++k) {
            if (drawn[k].kind != Drawn::Kind::sprite || drawn[k].name != text.on->name) continue;
            if (drawn[k].drawer == text.drawer) return k;
            if (!anyone) anyone = k;
        }
        return anyone;
    }

    /// The plate's mean colour under the text's box.
    std::optional<double> plate_luminance(const Drawn& plate, const Rect& box) const {
        const Colour tint = plate.colour;
        if (plate.kind == Drawn::Kind::shape) return luminance(tint.red, tint.green, tint.blue);
        if (rules.atlas.empty() || plate.pieces.empty()) return std::nullopt;
        constexpr double step = 4;
        double sum = 0;
        int count = 0;
        every_point(shared(box, plate.box), step, [&](Vec2 point) {
            const std::optional<Pixel> texel = texel_at(plate, point, rules.atlas);
            if (texel && texel->alpha >= opaque) {
                sum += luminance(texel->red * tint.red / 255.0, texel->green * tint.green / 255.0,
                                 texel->blue * tint.blue / 255.0);
                ++count;
            }
            return true;
        });
        if (count == 0) return std::nullopt;
        return sum / count;
    }

    void judge_contrast(const Drawn& text, const Drawn& plate) {
        const std::optional<double> ground = plate_luminance(plate, text.box);
        if (!ground) return;
        const double fill = luminance(text.colour.red, text.colour.green, text.colour.blue);
        double ratio = contrast(fill, *ground);
        constexpr double edge_width = 1.5;
        if (text.shadow >= edge_width) {
            // The shadow is black laid over the plate; it is an edge where it stands off the text and the plate.
            constexpr double gamma = 2.2;
            const double shade = *ground * std::pow(1 - text.shadow_alpha * text.alpha, gamma);
            ratio = std::max(ratio, std::min(contrast(fill, shade), contrast(shade, *ground)));
        }
        if (ratio < legible_contrast) {
            found.push_back(string_append("a text is hard to read, at a contrast of ", rounded(ratio), " on ",
                                          plate.name, ": ", quoted(text.name)));
        }
    }

    std::span<const Drawn> drawn;
    std::vector<bool> resting;
    LayoutRules rules;
    std::vector<int> stratum;
    std::vector<bool> opens; ///< Whether the item is a veil that opens a stratum.
    std::vector<bool> hidden_known;
    std::vector<bool> hidden_by; ///< Whether art drawn after it hides the text, once known.
    std::vector<std::string> found;
};

} // namespace

std::vector<std::string> layout_faults(std::span<const Drawn> drawn, std::span<const Drawn> frame_before,
                                       const LayoutRules& rules) {
    return Judge(drawn, at_rest(drawn, frame_before), rules).faults();
}

std::vector<std::string> text_overlaps(std::span<const Drawn> drawn, const LayoutRules& rules) {
    return Judge(drawn, std::vector<bool>(drawn.size(), true), rules).overlaps();
}

} // namespace garrison
