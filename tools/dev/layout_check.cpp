#include "dev/layout_check.h"

#include "foundation/text/strings.h"
#include "foundation/widgets/layers.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double tolerance = layout_tolerance;

/// Whether the two boxes share more than the tolerance in both directions.
bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.right(), b.right()) - std::max(a.left, b.left) > tolerance &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top) > tolerance;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left - tolerance && inner.top >= outer.top - tolerance &&
           inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

/// The layers that lie over a screen's content, nearest last; the draw-end pass lies over them all.
int nearness(const Drawn& item) {
    constexpr std::array layers{layer::header, layer::hud, layer::flying, layer::modal, layer::speaker, layer::edges};
    constexpr int draw_end = 3;
    const auto over = static_cast<int>(std::ranges::count_if(layers, [&](int depth) { return item.depth <= depth; }));
    return item.pass == draw_end ? over + static_cast<int>(layers.size()) + 1 : over;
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

/// Whether the sprite's art has ink at the point.
bool inked_at(const Drawn& sprite, Vec2 point, std::span<const Bitmap> atlas) {
    constexpr int opaque = 128;
    for (const DrawnPiece& piece : sprite.pieces) {
        const std::optional<Vec2> share = share_in(piece, point);
        if (!share || piece.texture < 0 || piece.texture >= static_cast<int>(atlas.size())) continue;
        const Bitmap& page = atlas[piece.texture];
        const int column =
            std::clamp(static_cast<int>(piece.texels.left + share->x * piece.texels.width), 0, page.width - 1);
        const int row =
            std::clamp(static_cast<int>(piece.texels.top + share->y * piece.texels.height), 0, page.height - 1);
        if (page.at(column, row).alpha >= opaque) return true;
    }
    return false;
}

/// Whether the sprite's art has ink anywhere in `area`, or with `everywhere` all over it. It is looked at every unit
/// and a half.
bool inked(const Drawn& sprite, const Rect& area, std::span<const Bitmap> atlas, bool everywhere) {
    constexpr double step = 1.5;
    for (double y = area.top + step / 2; y < area.bottom(); y += step) {
        for (double x = area.left + step / 2; x < area.right(); x += step) {
            if (inked_at(sprite, {x, y}, atlas) != everywhere) return !everywhere;
        }
    }
    return everywhere;
}

std::string quoted(const std::string& text) { return string_append("\"", text, "\""); }

/// What was drawn in the same place in the frame before. A button or label that breathes in place, growing and
/// shrinking about its middle, is at rest too: it is judged at the size it has now.
std::vector<Drawn> at_rest(std::span<const Drawn> drawn, std::span<const Drawn> frame_before) {
    const auto same = [](const Drawn& a, const Drawn& b) {
        constexpr double still = 0.01;
        constexpr double breath = 0.3;
        const auto near = [](double one, double other) { return std::abs(one - other) < still; };
        const auto breathes = [](double one, double other) { return std::abs(one - other) <= breath * other; };
        return a.kind == b.kind && a.name == b.name && near(a.box.centre().x, b.box.centre().x) &&
               near(a.box.centre().y, b.box.centre().y) && breathes(a.box.width, b.box.width) &&
               breathes(a.box.height, b.box.height) && near(a.alpha, b.alpha);
    };
    std::vector<Drawn> resting;
    for (const Drawn& item : drawn) {
        if (std::ranges::any_of(frame_before, [&](const Drawn& before) { return same(item, before); }))
            resting.push_back(item);
    }
    return resting;
}

class Judge {
public:
    Judge(std::vector<Drawn> items, const LayoutRules& rules)
        : drawn(std::move(items)), rules(rules), layer(drawn.size()) {
        const Rect display{0, 0, rules.display.x, rules.display.y};
        int current = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& item = drawn[i];
            const bool veils = item.kind == Drawn::Kind::veil ||
                               (item.kind == Drawn::Kind::sprite && !item.light && within(display, item.box));
            if (veils) ++current;
            layer[i] = current;
        }
    }

    std::vector<std::string> faults() {
        std::vector<bool> hidden(drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].kind == Drawn::Kind::text) hidden[i] = judge_text(i);
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].kind != Drawn::Kind::text || hidden[i]) continue;
            for (std::size_t k = i + 1; k < drawn.size() && layer[k] == layer[i]; ++k) {
                if (drawn[k].kind == Drawn::Kind::text && !hidden[k] && nearness(drawn[k]) == nearness(drawn[i]) &&
                    overlap(drawn[i].box, drawn[k].box)) {
                    found.push_back(
                        string_append("texts overlap: ", quoted(drawn[i].name), " and ", quoted(drawn[k].name)));
                }
            }
        }
        return std::move(found);
    }

private:
    /// Reports what is wrong with one text, and returns whether a sprite drawn later hides it.
    bool judge_text(std::size_t index) {
        const Drawn& text = drawn[index];
        const std::optional<std::size_t> plate = plate_of(index);
        const Rect display{0, 0, rules.display.x, rules.display.y};
        std::vector<std::size_t> covers;
        for (std::size_t k = index + 1; k < drawn.size() && layer[k] == layer[index]; ++k) {
            const Drawn& sprite = drawn[k];
            if (sprite.kind != Drawn::Kind::sprite || sprite.light || k == plate) continue;
            if (hides(sprite, text.box)) return true;
            if (overlap(text.box, sprite.box) && nearness(sprite) <= nearness(text) && has_ink_over(sprite, text.box))
                covers.push_back(k);
        }
        for (const std::size_t k : covers)
            found.push_back(string_append("a sprite covers a text: ", drawn[k].name, " over ", quoted(text.name)));
        if (plate && !within(text.box, drawn[*plate].box)) {
            found.push_back(string_append("a text sticks out of ", drawn[*plate].name, ": ", quoted(text.name)));
        }
        if (!within(text.reach, display)) found.push_back("a text leaves the display: " + quoted(text.name));
        if (text.box.left < rules.column_left - tolerance || text.box.right() > rules.column_right + tolerance) {
            found.push_back("a text leaves the play column: " + quoted(text.name));
        }
        if (text.shrunk && text.em < legible_em) {
            found.push_back(string_append("a text is shrunk to an em of ", text_of(std::round(text.em * 10) / 10), ": ",
                                          quoted(text.name)));
        }
        return false;
    }

    /// Whether the sprite's art lies over the inner part of the box, beyond the tolerance.
    bool has_ink_over(const Drawn& sprite, const Rect& box) const {
        if (rules.atlas.empty() || sprite.pieces.empty()) return true;
        const Rect inner = box.grown(-tolerance);
        const double left = std::max(inner.left, sprite.box.left);
        const double top = std::max(inner.top, sprite.box.top);
        const Rect shared{left, top, std::min(inner.right(), sprite.box.right()) - left,
                          std::min(inner.bottom(), sprite.box.bottom()) - top};
        return shared.width > 0 && shared.height > 0 && inked(sprite, shared, rules.atlas, false);
    }

    /// Whether the sprite's art lies over all of the box.
    bool hides(const Drawn& sprite, const Rect& box) const {
        if (!within(box, sprite.box)) return false;
        return rules.atlas.empty() || sprite.pieces.empty() || inked(sprite, box, rules.atlas, true);
    }

    /// The sprite that the text is drawn on, if any.
    std::optional<std::size_t> plate_of(std::size_t index) const {
        const Drawn& text = drawn[index];
        const Vec2 middle = text.box.centre();
        const auto fits = [&](std::size_t k) {
            const Drawn& sprite = drawn[k];
            return layer[k] == layer[index] && sprite.kind == Drawn::Kind::sprite && !sprite.light &&
                   sprite.box.contains(middle) && (!text.on || sprite.name == text.on->name);
        };
        for (std::size_t k = index; k-- > 0;) {
            if (fits(k)) return k;
        }
        if (text.on) {
            for (std::size_t k = index + 1; k < drawn.size(); ++k) {
                if (fits(k)) return k;
            }
        }
        return std::nullopt;
    }

    std::vector<Drawn> drawn;
    LayoutRules rules;
    std::vector<int> layer;
    std::vector<std::string> found;
};

} // namespace

std::vector<std::string> layout_faults(std::span<const Drawn> drawn, std::span<const Drawn> frame_before,
                                       const LayoutRules& rules) {
    return Judge(at_rest(drawn, frame_before), rules).faults();
}

} // namespace garrison
