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
/// Art this opaque hides what lies under it wholly, and may be a plate or open a stratum; fainter art is judged by
/// the contrast that it leaves.
constexpr double opaque_alpha = 0.9;
constexpr int inked = 128; ///< A texel this opaque is ink.
/// Texts fainter than this fade in or out: they are judged for their contrast, not for running into others.
constexpr double faint_text = 0.5;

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

Rect bounding(const Rect& a, const Rect& b) {
    const double left = std::min(a.left, b.left);
    const double top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

std::size_t rank_of(const Drawn& item) { return rank(item.depth, item.pass); }

bool is_art(const Drawn& item) {
    return item.kind == Drawn::Kind::sprite || item.kind == Drawn::Kind::shape || item.kind == Drawn::Kind::skeleton;
}

/// Scenery, walking figures and effects, which may pass over one another and over the floor: what the drawing says
/// is scenery, every figure, and light. All other art is read or tapped: buttons, icons, badges, counters, bars,
/// tabs, panels and banners.
bool is_scenery(const Drawn& art) { return art.scenery || art.kind == Drawn::Kind::skeleton || art.light; }

/// Art whose drawer answers a tap on it is a control, whatever its drawing says: an area of a map is scenery for
/// what is drawn on it, and a control beside the other controls.
bool tapped_scenery(const Drawn& art) { return art.tapped && art.scenery && !art.light; }

bool is_control(const Drawn& item) { return is_art(item) && (!is_scenery(item) || tapped_scenery(item)); }

/// Whether the art lays any colour over what lies under it. How much it covers is judged by the contrast it leaves.
bool covering(const Drawn& art) { return is_art(art) && !art.light && art.alpha > 0; }

/// Whether the art hides what lies under it, as a panel does.
bool opaque(const Drawn& art) { return covering(art) && art.alpha >= opaque_alpha; }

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

bool of_one_family_or_same(const Drawn& a, const Drawn& b) { return a.drawer == b.drawer || of_one_family(a, b); }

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
        if (texel.alpha >= inked) return texel;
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
    return texel && texel->alpha >= inked;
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
    Blended mixed(const Blended& over, double alpha) const {
        return {red * (1 - alpha) + over.red * alpha, green * (1 - alpha) + over.green * alpha,
                blue * (1 - alpha) + over.blue * alpha};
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
                if (!is_scenery(drawn[i])) judge_art_plate(i);
            } else if (drawn[i].kind == Drawn::Kind::meant_veil) {
                judge_veil(i);
            }
        }
        art_overlaps();
        parts_behind_veils();
        control_sizes();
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
               (item.kind == Drawn::Kind::sprite && opaque(item) && within(display(), item.box));
    }

    bool shown_text(std::size_t index) {
        const Drawn& text = drawn[index];
        return text.kind == Drawn::Kind::text && !empty(text.box) && text.alpha >= faint_text && !hidden(index);
    }

    /// Whether opaque art drawn after the text, other than its plate, hides all of it: a dialog's panel over the
    /// bunker, say. What no one sees is not judged, but a sprite of its own layer that hides it is a fault.
    bool hidden(std::size_t index) {
        if (!hidden_known[index]) {
            hidden_known[index] = true;
            const Drawn& text = drawn[index];
            const std::optional<std::size_t> plate = plate_of(index);
            for (std::size_t k = index + 1; k < drawn.size() && !hidden_by[index]; ++k) {
                hidden_by[index] = opaque(drawn[k]) && k != plate && resting[k] && hides(drawn[k], text.box);
            }
        }
        return hidden_by[index];
    }

    void judge_text(std::size_t index) {
        const Drawn& text = drawn[index];
        if (text.cut) found.push_back("a text is cut by a clip: " + quoted(text.name));
        if (text.at_start && text.ink.top < text.window.top - tolerance && text.ink.bottom() > text.window.top)
            found.push_back("a list at its start cuts its first row: " + quoted(text.name));
        if (cut_across(text)) found.push_back("a text is cut by its window's edge: " + quoted(text.name));
        if (empty(text.box)) {
            if (!text.cut && !text.scrolls && !overlap(text.reach, display()))
                found.push_back("a text lies off the display: " + quoted(text.name));
            return;
        }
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
        judge_contrast(index, plate);
    }

    /// Whether the window that the text scrolls in cuts it along the edges past which nothing scrolls: the sides of
    /// a list that scrolls up and down, the top and bottom of a band or map that is dragged sideways. Past the other
    /// two it scrolls out of sight, which cuts it as it goes.
    static bool cut_across(const Drawn& text) {
        if (!text.scrolls || empty(text.window)) return false;
        const Rect& ink = text.ink;
        const Rect& window = text.window;
        const auto crosses = [](double from, double to, double edge) {
            return from < edge - tolerance && to > edge + tolerance;
        };
        if (text.sideways) {
            return crosses(ink.top, ink.bottom(), window.top) || crosses(ink.top, ink.bottom(), window.bottom());
        }
        return crosses(ink.left, ink.right(), window.left) || crosses(ink.left, ink.right(), window.right());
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
            if (art_rank < text_rank ||
                (art_rank > text_rank && lies_over(art_rank, text_rank) && !at_start_under(text, art)))
                continue;
            if (!has_ink_over(art, text.box)) continue;
            if (k > index && leaves_legible(index, plate, k)) continue;
            // The scenery drawn on the plate by the plate's own actor or its parts, as a map's areas and borders on
            // its picture, is part of the picture that the text stands on: its ground, judged by its contrast.
            if (k < index && plate && art.scenery && of_one_family_or_same(art, drawn[*plate])) continue;
            // A shade under the text is its ground, which its contrast is judged on.
            if (k < index && art.kind == Drawn::Kind::shape && art.alpha < opaque_alpha) continue;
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

    /// A veil puts behind what was drawn before it, but not the parts of the actor that draws it: a close button
    /// drawn before its panel's veil lies under its own panel.
    void parts_behind_veils() {
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            if (!opens[k] || !resting[k]) continue;
            for (std::size_t i = 0; i < k; ++i) {
                const Drawn& part = drawn[i];
                if (resting[i] && is_control(part) && covering(part) && !empty(part.box) &&
                    std::ranges::find(part.owners, drawn[k].drawer) != part.owners.end()) {
                    found.push_back(string_append(kind_word(part), " lies behind its owner's veil: ", part.name));
                    break;
                }
            }
        }
    }

    /// Whether the art lies over what scrolls in a list that stands at its start, as a header over the first row:
    /// rows pass under what frames their list, but at rest at its start a list shows its first row whole.
    static bool at_start_under(const Drawn& scrolled, const Drawn& art) {
        return scrolled.at_start && !art.scrolls && !layers[rank_of(art) % layers.size()].over_all;
    }

    /// Art that stands still, whatever its layer and pass, is not cut by the edge of the display or of the play
    /// column, unless it is a band that spans the column or a backdrop over the whole display. What
    /// scrolls may pass out of its window, which cuts it, and is judged at the sides along which it does not scroll
    /// like all else. A figure may walk off the display, not past the column's edge. The edges, which frame the
    /// column, are left out, and so is scenery.
    void judge_edges(const Drawn& art) {
        const bool figure = art.kind == Drawn::Kind::skeleton;
        if (rank_of(art) % layers.size() == edges_rank || art.light || (is_scenery(art) && !figure)) return;
        const double column_width = rules.column_right - rules.column_left;
        if (!covering(art)) return;
        const Rect& reach = art.reach;
        // A band spans the column, and a backdrop the whole display; a panel stretched past them is cut.
        const Rect band{rules.column_left, reach.top, column_width, reach.height};
        if (reach.width >= column_width - 2 * tolerance && (within(reach, band) || reach.holds(display()))) return;
        const auto crosses = [&](double edge) {
            return reach.left < edge - tolerance && reach.right() > edge + tolerance;
        };
        const Rect bounds = art.scrolls ? Rect{0, reach.top, rules.display.x, reach.height} : display();
        if (!figure && !within(reach, bounds) && !empty(art.box)) {
            found.push_back(string_append(kind_word(art), " is cut by the display: ", art.name));
        } else if (crosses(rules.column_left) || crosses(rules.column_right)) {
            found.push_back(string_append(kind_word(art), " is cut by the play column: ", art.name));
        }
    }

    /// No control is drawn smaller than the smallest that the game means to draw: the art of an actor that answers a
    /// tap, at rest and whole, spans `least_control` both ways.
    void control_sizes() {
        std::vector<std::pair<std::uintptr_t, Rect>> controls;
        std::vector<bool> partial;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& art = drawn[i];
            if (!art.tapped || art.kind == Drawn::Kind::shape || art.light || art.alpha <= 0 || hidden_art(i)) continue;
            const auto known = std::ranges::find(controls, art.drawer, &std::pair<std::uintptr_t, Rect>::first);
            // A control draws its face first; an actor that draws only a tag or an icon shows no control now, as an
            // officer riding the lift.
            if (known == controls.end() && std::ranges::any_of(drawn.first(i), [&](const Drawn& before) {
                    return before.drawer == art.drawer && before.kind == Drawn::Kind::shape;
                }))
                continue;
            // What its window or the display cuts is not judged: it may be scrolled half away.
            const bool cut = !within(art.reach, display()) || (art.scrolls && !art.window.holds(art.reach, -1));
            if (known == controls.end()) {
                controls.emplace_back(art.drawer, art.reach);
                partial.push_back(cut || !resting[i]);
            } else {
                known->second = bounding(known->second, art.reach);
                partial[known - controls.begin()] = partial[known - controls.begin()] || cut || !resting[i];
            }
        }
        for (std::size_t c = 0; c < controls.size(); ++c) {
            const Rect& size = controls[c].second;
            if (partial[c] || std::min(size.width, size.height) >= least_control - tolerance) continue;
            const auto first = std::ranges::find(drawn, controls[c].first, &Drawn::drawer);
            found.push_back(string_append("a control is drawn smaller than ", rounded(least_control), " units, at ",
                                          rounded(size.width), " x ", rounded(size.height), ": ", first->name));
        }
    }

    /// Whether opaque art of a later stratum lies over all of the art: a dialog's panel over the bunker's buttons.
    bool hidden_art(std::size_t index) const {
        for (std::size_t k = index + 1; k < drawn.size(); ++k) {
            if (stratum[k] != stratum[index] && opens[k] && drawn[k].kind != Drawn::Kind::shape &&
                drawn[k].kind != Drawn::Kind::veil)
                return true;
        }
        return false;
    }

    /// Art that is read or tapped lies on its plate's ink.
    void judge_art_plate(std::size_t index) {
        const Drawn& art = drawn[index];
        const std::optional<std::size_t> plate = plate_of(index);
        if (!plate || !opaque(art) || on_ink(drawn[*plate], art)) return;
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

    /// Art that is read or tapped whose ink lies over other such art, unless one is drawn on the other or lies in a
    /// layer that is meant to lie over the other's: of two actors, of an actor and its part (a close button drawn
    /// under its panel), or of one actor's own pieces. Where the art over it lets the art under it show, it is judged
    /// by the contrast that remains.
    void art_overlaps() {
        std::vector<std::size_t> controls;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (resting[i] && is_control(drawn[i]) && covering(drawn[i]) && !empty(drawn[i].box)) controls.push_back(i);
        }
        // A shade is not read, even a control's own: what it dims is judged through it.
        const auto read = [&](const Drawn& art) { return art.kind != Drawn::Kind::shape || art.alpha >= opaque_alpha; };
        for (std::size_t one = 0; one < controls.size(); ++one) {
            const std::size_t i = controls[one];
            const Drawn& under = drawn[i];
            if (!read(under)) continue;
            for (std::size_t other = one + 1; other < controls.size(); ++other) {
                const std::size_t k = controls[other];
                const Drawn& over = drawn[k];
                if (stratum[k] != stratum[i]) break;
                if (!overlap(under.box, over.box)) continue;
                const bool own = over.drawer == under.drawer;
                const bool part = !own && of_one_family(under, over);
                // An actor's later piece is drawn on its earlier one, as a glyph on a face or a tag on a picture,
                // unless it hides it wholly; a part is drawn on its owner's art unless that is drawn over it.
                if (own && (!hides(over, under.box) || over.kind == Drawn::Kind::shape || over.alpha < opaque_alpha))
                    continue;
                const bool owner_over_part = part && std::ranges::find(under.owners, over.drawer) != under.owners.end();
                if (part && !owner_over_part) continue;
                // What is drawn on an area of a map or on a floor lies on it, but such a picture lies over no control.
                if (tapped_scenery(under)) continue;
                const std::size_t under_rank = rank_of(under);
                const std::size_t over_rank = rank_of(over);
                // An owner's art over its part's hides it in whichever pass it is drawn.
                if (!owner_over_part &&
                    (over_rank < under_rank || (lies_over(over_rank, under_rank) && !at_start_under(under, over))))
                    continue;
                if (drawn_on(k, i) || drawn_on(i, k) || !inks_meet(under, over) || leaves_visible(i, k)) continue;
                found.push_back(string_append(kind_word(over),
                                              own    ? " lies over its own actor's art: "
                                              : part ? " lies over the art of its part or owner: "
                                                     : " lies over another's art: ",
                                              over.name, " over ", under.name));
            }
        }
    }

    /// Whether the art over another lets it show: where their inks meet, the covered art stands off what lies around
    /// it by at least half the contrast that it had, or by the legible contrast.
    bool leaves_visible(std::size_t under_index, std::size_t over_index) const {
        const Drawn& under = drawn[under_index];
        const Drawn& over = drawn[over_index];
        if (rules.atlas.empty() && over.kind != Drawn::Kind::shape) return over.alpha < opaque_alpha;
        const Rect area = intersection(under.box, over.box).grown(-tolerance);
        double art_before = 0;
        double ground_before = 0;
        double art_through = 0;
        double ground_through = 0;
        int count = 0;
        every_point(area, sample_step(area) * 2, [&](Vec2 point) {
            const std::optional<std::optional<Paint>> mine = paint_at(under, point);
            const std::optional<std::optional<Paint>> cover = paint_at(over, point);
            const std::optional<Blended> ground = shown_at(point, under_index, under_index);
            if (!mine || !*mine || !cover || !*cover || !ground) return true;
            const Blended art = ground->mixed((*mine)->colour, (*mine)->alpha);
            art_before += art.luminance();
            ground_before += ground->luminance();
            art_through += art.mixed((*cover)->colour, (*cover)->alpha).luminance();
            ground_through += ground->mixed((*cover)->colour, (*cover)->alpha).luminance();
            ++count;
            return true;
        });
        if (count == 0) return true;
        const double before = contrast(art_before / count, ground_before / count);
        const double through = contrast(art_through / count, ground_through / count);
        return through >= legible_contrast || through - 1 >= (before - 1) / 2;
    }

    /// A modal, prompt or speaker that means a veil has one, at a veil's strength, between it and what lies behind,
    /// once it stands still; and the veil dims all that lies behind it: what an actor farther back draws after it,
    /// as a status bar in a later pass would, lies bright over it.
    void judge_veil(std::size_t index) {
        const Drawn& meant = drawn[index];
        if (meant.alpha <= 0) return;
        std::optional<std::size_t> veil;
        std::optional<std::size_t> first_art;
        bool still = false;
        for (std::size_t k = index + 1; k < drawn.size(); ++k) {
            const Drawn& item = drawn[k];
            if (!first_art && !veil && item.kind == Drawn::Kind::veil && item.alpha >= veil_strength) veil = k;
            if (item.drawer != meant.drawer || !is_art(item)) continue;
            if (!first_art) first_art = k;
            still = still || resting[k];
        }
        if (!first_art || !still) return;
        if (!veil) {
            found.push_back("a veil is meant and missing behind " + drawn[*first_art].name);
            return;
        }
        // What opens a stratum of its own, as a video over the whole display, puts the modal behind it.
        for (std::size_t k = *veil + 1; k < drawn.size() && stratum[k] == stratum[*veil]; ++k) {
            const Drawn& item = drawn[k];
            const bool shown = item.kind == Drawn::Kind::text ? item.alpha > 0 && !empty(item.box) : covering(item);
            if (!shown || !resting[k] || item.depth <= meant.depth || item.drawer == meant.drawer ||
                std::ranges::find(item.owners, meant.drawer) != item.owners.end())
                continue;
            found.push_back(string_append("a veil leaves bright what lies behind it: ",
                                          item.kind == Drawn::Kind::text ? quoted(item.name) : item.name, " behind ",
                                          drawn[*first_art].name));
            return;
        }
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
    /// Ink counts where it lies a tolerance inside the ink's edge, so that art which merely touches, as the areas
    /// of a map do along their soft borders, does not meet.
    bool inks_meet(const Drawn& one, const Drawn& other) const {
        const Rect area = intersection(one.box, other.box).grown(-tolerance);
        if (empty(area)) return false;
        // Areas of a picture share their outlines.
        const bool pictures = tapped_scenery(one) && tapped_scenery(other);
        const double edge = pictures ? 3 * tolerance : tolerance;
        const auto solid = [&](const Drawn& art, Vec2 point) {
            for (const Vec2 spare : {Vec2{}, Vec2{edge, 0}, Vec2{-edge, 0}, Vec2{0, edge}, Vec2{0, -edge}}) {
                if (!inked_at(art, point + spare, rules.atlas)) return false;
            }
            if (!pictures || rules.atlas.empty() || art.pieces.empty()) return true;
            const std::optional<Pixel> texel = texel_at(art, point, rules.atlas);
            return texel && texel->alpha == 255;
        };
        return !every_point(area, sample_step(area),
                            [&](Vec2 point) { return !solid(one, point) || !solid(other, point); });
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
            // Of two frames of that sprite under it, as a picture and the lines drawn over it, it stands on the one
            // whose ink holds it.
            std::optional<std::size_t> own;
            std::optional<std::size_t> inked;
            for (std::size_t k = index; k-- > 0;) {
                if (!named(k)) continue;
                if (on_ink(drawn[k], item)) {
                    if (drawn[k].drawer == item.drawer) return k;
                    if (!inked) inked = k;
                }
                if (drawn[k].drawer == item.drawer && !own) own = k;
                if (!anyone) anyone = k;
            }
            if (inked) return inked;
            if (own) return own;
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
            if (!candidate(art) || (!text && (is_scenery(art) || !opaque(art)))) continue;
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

    /// What the item lays over the point: its colour, and how much of what lies under it that hides. Nothing where
    /// it has no ink; unknown for a sprite without the atlas.
    struct Paint {
        Blended colour;
        double alpha = 0;
    };
    std::optional<std::optional<Paint>> paint_at(const Drawn& item, Vec2 point) const {
        if (item.light || item.alpha <= 0 || !item.box.contains(point)) return std::optional<Paint>{};
        switch (item.kind) {
        case Drawn::Kind::veil: return Paint{Blended::of(item.colour), item.alpha};
        case Drawn::Kind::shape:
            if (item.corners.size() >= 3 && !inside(item.corners, point)) return std::optional<Paint>{};
            return Paint{Blended::of(item.colour), item.alpha};
        case Drawn::Kind::sprite:
        case Drawn::Kind::skeleton: {
            if (rules.atlas.empty() || item.pieces.empty()) return std::nullopt;
            const std::optional<Pixel> texel = texel_at(item, point, rules.atlas);
            if (!texel || texel->alpha == 0) return std::optional<Paint>{};
            const Colour tint = item.colour;
            return Paint{
                {texel->red * tint.red / 255.0, texel->green * tint.green / 255.0, texel->blue * tint.blue / 255.0},
                texel->alpha / 255.0 * item.alpha};
        }
        default: return std::optional<Paint>{};
        }
    }

    /// The colour that the display shows at the point of what was drawn before `end`, leaving out `left_out`: black
    /// where nothing is. Unknown where a sprite lies and the atlas is not at hand.
    std::optional<Blended> shown_at(Vec2 point, std::size_t end, std::size_t left_out) const {
        std::vector<Paint> layers_at;
        for (std::size_t k = end; k-- > 0;) {
            if (k == left_out || drawn[k].kind == Drawn::Kind::text || drawn[k].kind == Drawn::Kind::meant_veil)
                continue;
            const std::optional<std::optional<Paint>> paint = paint_at(drawn[k], point);
            if (!paint) return std::nullopt;
            if (!*paint) continue;
            layers_at.push_back(**paint);
            if ((*paint)->alpha >= 0.995) break;
        }
        Blended colour{};
        // The farthest first.
        std::for_each(layers_at.rbegin(), layers_at.rend(),
                      [&colour](const Paint& layer) { colour = colour.mixed(layer.colour, layer.alpha); });
        return colour;
    }

    /// Whether the text's own actor dims it under a shade of its own, as a locked row does: the text of a control
    /// that shows itself inactive, which is not held to a contrast.
    bool inactive(std::size_t index) const {
        const Drawn& text = drawn[index];
        // A faded caption of a control is that of an inactive one, as a greyed button's, and so is the text of an
        // actor that fades its art with it.
        if (text.tapped && text.alpha < opaque_alpha) return true;
        bool dimmed = text.alpha < opaque_alpha;
        if (dimmed && std::ranges::any_of(drawn, [&](const Drawn& art) {
                return art.drawer == text.drawer && art.kind == Drawn::Kind::sprite && art.alpha < opaque_alpha;
            }))
            return true;
        for (std::size_t k = index + 1; k < drawn.size() && stratum[k] == stratum[index]; ++k) {
            const Drawn& item = drawn[k];
            if (item.drawer != text.drawer) continue;
            if ((item.kind == Drawn::Kind::shape || item.kind == Drawn::Kind::veil) && !item.light &&
                item.alpha < opaque_alpha && within(text.box, item.box))
                dimmed = true;
            if (dimmed && item.kind == Drawn::Kind::text && item.alpha >= opaque_alpha && !empty(item.box)) return true;
        }
        return false;
    }

    /// The points of the text at which its contrast is taken: over its glyphs' boxes, or over its box.
    std::vector<Vec2> text_points(const Drawn& text) const {
        constexpr double step = 4;
        std::vector<Vec2> points;
        every_point(text.box, std::max(step, std::sqrt(text.box.width * text.box.height / 60)), [&](Vec2 point) {
            points.push_back(point);
            return true;
        });
        return points;
    }

    /// The text's fill and ground, as mean luminances over the points, seen through the shades of its stratum drawn
    /// after it up to `through`, and `cover` if any. A plate drawn after the text, as a frame, is its ground.
    struct Seen {
        double fill = 0;
        double ground = 0;
        double rim = 0; ///< Its outline's colour over the ground, where it has one.
        int count = 0;
    };
    std::optional<Seen> seen_text(std::size_t index, std::optional<std::size_t> plate, std::span<const Vec2> points,
                                  std::size_t through, std::optional<std::size_t> cover) const {
        const Drawn& text = drawn[index];
        const std::size_t ground_end = plate && *plate > index ? *plate + 1 : index;
        Seen seen;
        for (const Vec2 point : points) {
            std::optional<Blended> ground = shown_at(point, ground_end, index);
            if (!ground) return std::nullopt;
            Blended fill = ground->mixed(Blended::of(text.colour), text.alpha);
            Blended rim = ground->mixed(Blended::of(text.outline_colour), text.outline_alpha * text.alpha);
            const auto over = [&](std::size_t k) {
                const std::optional<std::optional<Paint>> paint = paint_at(drawn[k], point);
                if (!paint || !*paint) return;
                fill = fill.mixed((*paint)->colour, (*paint)->alpha);
                ground = ground->mixed((*paint)->colour, (*paint)->alpha);
                rim = rim.mixed((*paint)->colour, (*paint)->alpha);
            };
            for (std::size_t k = index + 1; k < through && stratum[k] == stratum[index]; ++k) {
                const Drawn& shade = drawn[k];
                if (k != plate && (shade.kind == Drawn::Kind::shape || shade.kind == Drawn::Kind::veil)) over(k);
            }
            if (cover) over(*cover);
            seen.fill += fill.luminance();
            seen.ground += ground->luminance();
            seen.rim += rim.luminance();
            ++seen.count;
        }
        if (seen.count == 0) return std::nullopt;
        seen.fill /= seen.count;
        seen.ground /= seen.count;
        seen.rim /= seen.count;
        return seen;
    }

    /// The contrast of the text on what lies under it, with its shadow as an edge where it is deep enough.
    double text_contrast(const Drawn& text, const Seen& seen) const {
        double ratio = contrast(seen.fill, seen.ground);
        constexpr double edge_width = 1.5;
        if (text.shadow >= edge_width) {
            // The shadow is black laid over the ground; it is an edge where it stands off the text and the ground.
            constexpr double gamma = 2.2;
            const double shade = seen.ground * std::pow(1 - text.shadow_alpha * text.alpha, gamma);
            ratio = std::max(ratio, std::min(contrast(seen.fill, shade), contrast(shade, seen.ground)));
        }
        // A rim round every glyph is what the glyphs stand on, whatever lies beyond it.
        if (text.outline >= edge_width) ratio = std::max(ratio, contrast(seen.fill, seen.rim));
        return ratio;
    }

    /// A text stands off what a player sees beneath it: its plate at the plate's alpha over what lies under the
    /// plate, at the text's own alpha, through the shades over both.
    void judge_contrast(std::size_t index, std::optional<std::size_t> plate) {
        const Drawn& text = drawn[index];
        if (inactive(index)) return;
        const std::vector<Vec2> points = text_points(text);
        const std::optional<Seen> seen = seen_text(index, plate, points, drawn.size(), std::nullopt);
        if (!seen) return;
        const double ratio = text_contrast(text, *seen);
        if (ratio < legible_contrast) {
            found.push_back(string_append("a text is hard to read, at a contrast of ", rounded(ratio), " on ",
                                          plate ? drawn[*plate].name : std::string("what lies under it"), ": ",
                                          quoted(text.name)));
        }
    }

    /// Whether art drawn over the text leaves it legible where it lies: the contrast that remains through it, or what
    /// the boxes say without the atlas. Art of the text's own actor that dims it, as a locked row's shade, is not
    /// judged, nor art that leaves the contrast as it was.
    bool leaves_legible(std::size_t index, std::optional<std::size_t> plate, std::size_t cover) const {
        const Drawn& text = drawn[index];
        const Drawn& art = drawn[cover];
        if (art.drawer == text.drawer && art.kind == Drawn::Kind::shape && art.alpha < opaque_alpha) return true;
        std::vector<Vec2> points;
        for (const Vec2 point : text_points(text)) {
            const std::optional<std::optional<Paint>> paint = paint_at(art, point);
            if (!paint) return false;
            if (*paint && (*paint)->alpha > 0) points.push_back(point);
        }
        if (points.empty()) return true;
        const std::optional<Seen> before = seen_text(index, plate, points, cover, std::nullopt);
        const std::optional<Seen> through = seen_text(index, plate, points, cover, cover);
        if (!before || !through) return false;
        const double remaining = text_contrast(text, *through);
        return remaining >= legible_contrast || remaining >= text_contrast(text, *before) - 0.05;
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
