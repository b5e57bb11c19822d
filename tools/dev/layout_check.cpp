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
/// laid over a locked row or a waiting band dims what it lies on by design. What it dims is judged through it.
constexpr double covering_alpha = 0.5;
constexpr double covering_shape_alpha = 0.9;
constexpr int opaque = 128;

/// The layers, farthest first: what lies nearer than each depth (foundation/widgets/layers.h) and where it is meant
/// to lie. What is drawn in the draw-end pass lies over all of them, in layers of its own in the same order.
struct Layer {
    int depth;     ///< Its nearest depth; the content is everything farther than the header.
    bool over_all; ///< Lies over whatever is farther, as a modal does; otherwise only over the content.
};
constexpr std::array<Layer, 7> layers{{
    {.depth = 1 << 30, .over_all = false},       // content: the bunker, lists and the map
    {.depth = layer::header, .over_all = false}, // rows scroll under it
    {.depth = layer::hud, .over_all = false},    // floors scroll under it
    {.depth = layer::flying, .over_all = true},
    {.depth = layer::modal, .over_all = true},
    {.depth = layer::speaker, .over_all = true},
    {.depth = layer::edges, .over_all = true},
}};
constexpr int draw_end_pass = 3;
/// The edges, and everything of the draw-end pass.
constexpr std::size_t edges_rank = layers.size() - 1;

/// Which layer what an actor of that depth draws in that pass lies in, counted over both sets of layers.
constexpr std::size_t rank(int depth, int pass) {
    std::size_t found = 0;
    for (std::size_t i = 1; i < layers.size(); ++i) {
        if (depth <= layers[i].depth) found = i;
    }
    return pass == draw_end_pass ? layers.size() + found : found;
}

/// Whether art of the nearer layer may lie over a text or art of the farther one: over the content, over a farther
/// layer if it lies over all, and in the draw-end pass over the other passes of its own layer.
constexpr bool lies_over(std::size_t nearer, std::size_t farther) {
    const std::size_t near_layer = nearer % layers.size();
    const std::size_t far_layer = farther % layers.size();
    if (nearer <= farther) return false;
    if (far_layer == 0 || (near_layer > far_layer && layers[near_layer].over_all)) return true;
    return nearer >= layers.size() && farther < layers.size() && near_layer == far_layer;
}

/// Whether the two boxes share more than the tolerance in both directions.
bool overlap(const Rect& a, const Rect& b) {
    const Rect both = intersection(a, b);
    return both.width > tolerance && both.height > tolerance;
}

bool within(const Rect& inner, const Rect& outer) { return outer.holds(inner, tolerance); }

bool empty(const Rect& box) { return box.width <= 0 || box.height <= 0; }

std::size_t rank_of(const Drawn& item) { return rank(item.depth, item.pass); }

bool is_art(const Drawn& item) {
    return item.kind == Drawn::Kind::sprite || item.kind == Drawn::Kind::shape || item.kind == Drawn::Kind::skeleton;
}

/// Scenery, walking figures and effects, which may pass over one another and over the floor: what the drawing says
/// is scenery, every figure, and light. All other art is read or tapped: buttons, icons, badges, counters, bars,
/// tabs, panels and banners.
bool is_scenery(const Drawn& art) { return art.scenery || art.kind == Drawn::Kind::skeleton || art.light; }

bool is_control(const Drawn& item) { return is_art(item) && !is_scenery(item); }

/// Whether the art is opaque enough to hide what lies under it.
bool covering(const Drawn& art) {
    return is_art(art) && !art.light &&
           art.alpha >= (art.kind == Drawn::Kind::shape ? covering_shape_alpha : covering_alpha);
}

const char* kind_word(const Drawn& art) {
    switch (art.kind) {
    case Drawn::Kind::shape: return "a shape";
    case Drawn::Kind::skeleton: return "a figure";
    default: return "a sprite";
    }
}

/// Whether one drew the other as a part of it: a row and its buttons, a dialog and its rows.
bool of_one_family(const Drawn& a, const Drawn& b) {
    return std::ranges::find(a.owners, b.drawer) != a.owners.end() ||
           std::ranges::find(b.owners, a.drawer) != b.owners.end();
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

/// A colour as the display blends it: each channel from 0 to 255.
struct Blended {
    double red = 0, green = 0, blue = 0;

    static Blended of(Colour colour) { return {1.0 * colour.red, 1.0 * colour.green, 1.0 * colour.blue}; }
    Blended under(const Drawn& shade) const {
        const double a = shade.alpha;
        return {red * (1 - a) + shade.colour.red * a, green * (1 - a) + shade.colour.green * a,
                blue * (1 - a) + shade.colour.blue * a};
    }
    double luminance() const { return garrison::luminance(red, green, blue); }
};

class Judge {
public:
    Judge(std::span<const Drawn> items, std::vector<bool> resting, const LayoutRules& rules)
        : drawn(items), resting(std::move(resting)), rules(rules), stratum(drawn.size()), opens(drawn.size()),
          hidden_known(drawn.size()), hidden_by(drawn.size()), plates(drawn.size()), plate_known(drawn.size()) {
        int current = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (veils(drawn[i])) {
                ++current;
                opens[i] = true;
            }
            stratum[i] = current;
        }
    }

    std::vector<std::string> faults() {
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!resting[i]) continue;
            if (drawn[i].kind == Drawn::Kind::text) {
                judge_text(i);
            } else if (is_art(drawn[i])) {
                judge_edges(drawn[i]);
                if (is_control(drawn[i])) judge_art_plate(i);
            } else if (drawn[i].kind == Drawn::Kind::meant_veil) {
                judge_veil(i);
            }
        }
        art_overlaps();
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
    Rect display() const { return {0, 0, rules.display.x, rules.display.y}; }

    /// A veil at a veil's strength over the whole display or the whole play column, or a sprite over the whole
    /// display, puts what was drawn before it behind.
    bool veils(const Drawn& item) const {
        const Rect column{rules.column_left, 0, rules.column_right - rules.column_left, rules.display.y};
        const bool dark = !item.light && item.alpha >= veil_strength;
        return (item.kind == Drawn::Kind::veil && dark) ||
               (item.kind == Drawn::Kind::shape && dark && item.corners.size() == 4 && within(column, item.box)) ||
               (item.kind == Drawn::Kind::sprite && covering(item) && within(display(), item.box));
    }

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
                hidden_by[index] = covering(drawn[k]) && k != plate && resting[k] && hides(drawn[k], text.box);
            }
        }
        return hidden_by[index];
    }

    void judge_text(std::size_t index) {
        const Drawn& text = drawn[index];
        if (text.cut) found.push_back("a text is cut by a clip: " + quoted(text.name));
        if (empty(text.box)) {
            if (!text.cut && !text.scrolls && !overlap(text.reach, display()))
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
        if (!within(text.reach, display())) found.push_back("a text leaves the display: " + quoted(text.name));
        if (text.box.left < rules.column_left - tolerance || text.box.right() > rules.column_right + tolerance) {
            found.push_back("a text leaves the play column: " + quoted(text.name));
        }
        if (text.em < legible_em) {
            found.push_back(string_append("a text is ", text.shrunk ? "shrunk to" : "set at", " an em of ",
                                          rounded(text.em), ": ", quoted(text.name)));
        }
        if (plate) judge_contrast(index, *plate);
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
            if ((stratum[k] != stratum[index] && !veiling) || k == index || !covering(art) || !resting[k] ||
                (plate && k <= *plate) || !overlap(text.box, art.box))
                continue;
            const std::size_t art_rank = rank_of(art);
            if (art_rank < text_rank || (art_rank > text_rank && lies_over(art_rank, text_rank))) continue;
            if (!has_ink_over(art, text.box)) continue;
            if (k < index) {
                found.push_back(string_append(kind_word(art), " lies under a text that is not on it: ", art.name,
                                              " under ", quoted(text.name)));
            } else {
                found.push_back(string_append(kind_word(art),
                                              hides(art, text.box) ? " hides a text: " : " covers a text: ", art.name,
                                              " over ", quoted(text.name)));
            }
        }
    }

    /// Art that stands still, whatever its layer, is not cut by the display or the play column, unless it is as
    /// wide as the column, as bands and backgrounds are, which are meant to bleed. What scrolls is known by the
    /// window that clips it. A figure may walk off the display, not past the column's edge. The edges, which frame
    /// the column, and the draw-end pass, where panels and banners slide in from beyond the display, are left out.
    void judge_edges(const Drawn& art) {
        const bool figure = art.kind == Drawn::Kind::skeleton;
        if (rank_of(art) >= edges_rank || art.scrolls || art.light || (art.scenery && !figure)) return;
        const double column_width = rules.column_right - rules.column_left;
        if (art.reach.width >= column_width - 2 * tolerance || !covering(art)) return;
        const Rect& reach = art.reach;
        const auto crosses = [&](double edge) {
            return reach.left < edge - tolerance && reach.right() > edge + tolerance;
        };
        if (!figure && !within(reach, display()) && !empty(art.box)) {
            found.push_back(string_append(kind_word(art), " is cut by the display: ", art.name));
        } else if (crosses(rules.column_left) || crosses(rules.column_right)) {
            found.push_back(string_append(kind_word(art), " is cut by the play column: ", art.name));
        }
    }

    /// Art that is read or tapped lies on its plate's ink.
    void judge_art_plate(std::size_t index) {
        const Drawn& art = drawn[index];
        const std::optional<std::size_t> plate = plate_of(index);
        if (!plate || !covering(art) || on_ink(drawn[*plate], art)) return;
        found.push_back(string_append(kind_word(art), " sticks out of ", drawn[*plate].name, ": ", art.name));
    }

    /// Whether the item is drawn on the other, by its plate or by the plates of those: a badge on a button on a card.
    bool drawn_on(std::size_t index, std::size_t other) {
        std::optional<std::size_t> plate = plate_of(index);
        for (int depth = 0; plate && depth < 8; ++depth, plate = plate_of(*plate)) {
            if (*plate == other) return true;
        }
        return false;
    }

    /// Art that is read or tapped, of two actors of which neither is a part of the other, whose ink lies over the
    /// other's, unless one is drawn on the other or lies in a layer that is meant to lie over the other's.
    void art_overlaps() {
        std::vector<std::size_t> controls;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (resting[i] && is_control(drawn[i]) && covering(drawn[i]) && !empty(drawn[i].box)) controls.push_back(i);
        }
        for (std::size_t one = 0; one < controls.size(); ++one) {
            const std::size_t i = controls[one];
            const Drawn& under = drawn[i];
            for (std::size_t other = one + 1; other < controls.size(); ++other) {
                const std::size_t k = controls[other];
                const Drawn& over = drawn[k];
                if (stratum[k] != stratum[i]) break;
                if (over.drawer == under.drawer || !overlap(under.box, over.box) || of_one_family(under, over))
                    continue;
                const std::size_t under_rank = rank_of(under);
                const std::size_t over_rank = rank_of(over);
                if (over_rank < under_rank || lies_over(over_rank, under_rank)) continue;
                if (drawn_on(k, i) || drawn_on(i, k) || !inks_meet(under, over)) continue;
                found.push_back(
                    string_append(kind_word(over), " lies over another's art: ", over.name, " over ", under.name));
            }
        }
    }

    /// A modal, prompt or speaker that means a veil has one, at a veil's strength, between it and what lies behind,
    /// once it stands still.
    void judge_veil(std::size_t index) {
        const Drawn& meant = drawn[index];
        if (meant.alpha <= 0) return;
        bool veiled = false;
        std::optional<std::size_t> first_art;
        bool still = false;
        for (std::size_t k = index + 1; k < drawn.size(); ++k) {
            const Drawn& item = drawn[k];
            if (!first_art && item.kind == Drawn::Kind::veil && item.alpha >= veil_strength) veiled = true;
            if (item.drawer != meant.drawer || !is_art(item)) continue;
            if (!first_art) first_art = k;
            still = still || resting[k];
        }
        if (first_art && still && !veiled)
            found.push_back("a veil is meant and missing behind " + drawn[*first_art].name);
    }

    /// Whether the plate's ink lies under all of the item. A text is looked at along the edge of each glyph's box
    /// every few units, or of its box when it has no glyphs; art wherever it has ink, with the tolerance to spare
    /// for soft edges. A sliver that a window or the display leaves is not judged.
    bool on_ink(const Drawn& plate, const Drawn& item) const {
        constexpr double step = 3;
        if (item.box.width <= 2 * tolerance || item.box.height <= 2 * tolerance) return true;
        const auto on_plate = [&](Vec2 point) {
            return !item.box.contains(point) || inked_at(plate, point, rules.atlas);
        };
        if (item.kind != Drawn::Kind::text) {
            const Rect inner = item.box.grown(-tolerance);
            return every_point(inner, sample_step(inner), [&](Vec2 point) {
                if (!inked_at(item, point, rules.atlas)) return true;
                for (const Vec2 spare :
                     {Vec2{}, Vec2{tolerance, 0}, Vec2{-tolerance, 0}, Vec2{0, tolerance}, Vec2{0, -tolerance}}) {
                    if (inked_at(plate, point + spare, rules.atlas)) return true;
                }
                return false;
            });
        }
        if (item.pieces.empty()) return every_edge_point(item.box.grown(-tolerance), step, on_plate);
        for (const DrawnPiece& glyph : item.pieces) {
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

    /// Fine enough for a button's edge, and no more than a few thousand points over a large panel.
    static double sample_step(const Rect& area) {
        constexpr double finest = 1.5;
        constexpr double points = 3000;
        return std::max(finest, std::sqrt(std::max(area.width, 0.0) * std::max(area.height, 0.0) / points));
    }

    /// Whether the art has ink over the inner part of the box, beyond the tolerance.
    bool has_ink_over(const Drawn& art, const Rect& box) const {
        const Rect area = intersection(box.grown(-tolerance), art.box);
        if (empty(area)) return false;
        return !every_point(area, sample_step(area), [&](Vec2 point) { return !inked_at(art, point, rules.atlas); });
    }

    /// Whether the two have ink at one point, beyond the tolerance from where their boxes meet.
    bool inks_meet(const Drawn& one, const Drawn& other) const {
        const Rect area = intersection(one.box, other.box).grown(-tolerance);
        if (empty(area)) return false;
        return !every_point(area, sample_step(area), [&](Vec2 point) {
            return !inked_at(one, point, rules.atlas) || !inked_at(other, point, rules.atlas);
        });
    }

    /// Whether the art's ink lies over all of the box.
    bool hides(const Drawn& art, const Rect& box) const {
        if (!within(box, art.box)) return false;
        return every_point(box, sample_step(box), [&](Vec2 point) { return inked_at(art, point, rules.atlas); });
    }

    /// What a text or a piece of art is drawn on: nothing when it says that it stands free. The sprite that it names,
    /// of its own actor if that drew one, before
    /// it or else after it, as a gloss or frame drawn over its label. Otherwise the innermost of its own actor's
    /// sprites and shapes drawn before it that holds it, or else lies under its middle; a text takes its actor's
    /// first art failing those. Art may stand on the art of the actors that it is a part of, and otherwise stands free
    /// on its layer, as it does on scenery.
    std::optional<std::size_t> plate_of(std::size_t index) {
        if (!plate_known[index]) {
            plate_known[index] = true;
            plates[index] = find_plate(index);
        }
        return plates[index];
    }

    std::optional<std::size_t> find_plate(std::size_t index) const {
        const Drawn& item = drawn[index];
        if (item.stands_free) return std::nullopt;
        const auto candidate = [](const Drawn& art) {
            return (art.kind == Drawn::Kind::sprite || art.kind == Drawn::Kind::shape) && !art.light;
        };
        if (item.on) {
            std::optional<std::size_t> anyone;
            const auto named = [&](std::size_t k) {
                return drawn[k].kind == Drawn::Kind::sprite && drawn[k].name == item.on->name;
            };
            for (std::size_t k = index; k-- > 0;) {
                if (!named(k)) continue;
                if (drawn[k].drawer == item.drawer) return k;
                if (!anyone) anyone = k;
            }
            for (std::size_t k = index + 1; !anyone && k < drawn.size() && stratum[k] == stratum[index]; ++k) {
                if (!named(k)) continue;
                if (drawn[k].drawer == item.drawer) return k;
                if (!anyone) anyone = k;
            }
            return anyone;
        }
        const bool text = item.kind == Drawn::Kind::text;
        const Rect& body = text ? item.ink : item.reach;
        std::optional<std::size_t> first;
        std::optional<std::size_t> own_holding;
        std::optional<std::size_t> under_middle;
        std::optional<std::size_t> owners_holding;
        std::optional<std::size_t> owners_under_middle;
        for (std::size_t k = index; k-- > 0 && stratum[k] == stratum[index];) {
            const Drawn& art = drawn[k];
            // Art stands free on scenery, and a shadow or a shade is no plate.
            if (!candidate(art) || (!text && (is_scenery(art) || !covering(art)))) continue;
            const bool own = art.drawer == item.drawer;
            if (!own && (text || std::ranges::find(item.owners, art.drawer) == item.owners.end())) continue;
            const bool holds = art.reach.holds(body, tolerance);
            const bool under = art.reach.contains(body.centre());
            if (own) {
                // Of art that holds another by its box, as one arm of a cross holds the other, the plate is what
                // it lies on.
                if (holds && (text || on_ink(art, item))) return k;
                if (holds && !own_holding) own_holding = k;
                if (!under_middle && under) under_middle = k;
                first = k;
            } else {
                if (!owners_holding && holds) owners_holding = k;
                if (!owners_under_middle && under) owners_under_middle = k;
            }
        }
        if (own_holding) return own_holding;
        if (under_middle) return under_middle;
        if (text) return first;
        return owners_holding ? owners_holding : owners_under_middle;
    }

    /// The shapes, and rects over the display too weak to be veils, drawn after the item in its stratum over the box:
    /// shades, each at its own alpha.
    std::vector<std::size_t> shades_over(std::size_t index, const Rect& box) const {
        std::vector<std::size_t> shades;
        for (std::size_t k = index + 1; k < drawn.size() && stratum[k] == stratum[index]; ++k) {
            const Drawn& shade = drawn[k];
            if ((shade.kind == Drawn::Kind::shape || shade.kind == Drawn::Kind::veil) && !shade.light &&
                overlap(shade.box, box))
                shades.push_back(k);
        }
        return shades;
    }

    /// The colour that the display shows at the point, through those of the shades that lie over it there.
    Blended seen(Blended colour, Vec2 point, std::span<const std::size_t> shades) const {
        for (const std::size_t k : shades) {
            const Drawn& shade = drawn[k];
            if (shade.kind == Drawn::Kind::veil || inked_at(shade, point, rules.atlas)) colour = colour.under(shade);
        }
        return colour;
    }

    /// The plate's mean luminance under the text's box, as the shades drawn after it dim it.
    std::optional<double> plate_luminance(std::size_t plate_index, const Rect& box) const {
        const Drawn& plate = drawn[plate_index];
        const Colour tint = plate.colour;
        const std::vector<std::size_t> shades = shades_over(plate_index, box);
        if (plate.kind == Drawn::Kind::shape) return seen(Blended::of(tint), box.centre(), shades).luminance();
        if (rules.atlas.empty() || plate.pieces.empty()) return std::nullopt;
        constexpr double step = 4;
        double sum = 0;
        int count = 0;
        every_point(intersection(box, plate.box), step, [&](Vec2 point) {
            const std::optional<Pixel> texel = texel_at(plate, point, rules.atlas);
            if (texel && texel->alpha >= opaque) {
                const Blended colour{texel->red * tint.red / 255.0, texel->green * tint.green / 255.0,
                                     texel->blue * tint.blue / 255.0};
                sum += seen(colour, point, shades).luminance();
                ++count;
            }
            return true;
        });
        if (count == 0) return std::nullopt;
        return sum / count;
    }

    void judge_contrast(std::size_t index, std::size_t plate_index) {
        const Drawn& text = drawn[index];
        const Drawn& plate = drawn[plate_index];
        const std::optional<double> ground = plate_luminance(plate_index, text.box);
        if (!ground) return;
        // Shades drawn after the text dim it as they dim its plate.
        const double fill = seen(Blended::of(text.colour), text.box.centre(), shades_over(index, text.box)).luminance();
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
    std::vector<std::optional<std::size_t>> plates;
    std::vector<bool> plate_known;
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
