#pragma once

#include "engine/colour.h"
#include "engine/draw_list.h"

#include <array>
#include <span>
#include <string_view>

namespace garrison {

struct Font;
class Skeleton;

/// One factor for both directions, or one each. A negative factor mirrors.
struct Scale : Vec2 {
    constexpr Scale(double both = 1) : Vec2{both, both} {}
    constexpr Scale(double across, double down) : Vec2{across, down} {}
};

/// How a sprite or skeleton is drawn.
struct Look {
    int frame = 0;
    Scale scale{};
    double angle = 0; ///< Degrees, counter-clockwise.
    Colour tint = white;
    double alpha = 1;
    /// The sprite that another actor drew, that this one is drawn on, as a badge on a card.
    const Sprite* on = nullptr;
    /// It stands on nothing of its own actor's, as a medal that hangs over the edge of its bar: its layer is its plate.
    bool stands_free = false;
};

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
    HAlign halign = HAlign::centre;
    VAlign valign = VAlign::middle;
    double scale = 1;
    Colour colour = white;
    double alpha = 1;
    double wrap = 0;         ///< Breaks lines at this width, measured before scaling.
    double line_spacing = 0; ///< From line to line, in font sizes. 0 leaves it to the font.
    double max_width = 0;    ///< Shrinks a text that would be drawn wider, as a long translation may be.
    double shadow = 0;       ///< A black copy lies this far to the right and below.
    double shadow_alpha = 0.6;
    /// A rim of `outline_colour` this wide round every glyph, as a name on a picture has, which a shadow would blur.
    double outline = 0;
    Colour outline_colour = black;
    double outline_alpha = 0.85;
    double angle = 0; ///< Turns the text about its position: degrees, counter-clockwise.
    /// A text is drawn on the innermost of the sprites and shapes that its actor drew before it that holds it: its
    /// plate, badge or row. A text drawn on a sprite that another actor drew, or on one that its own actor draws after
    /// it by design, such as a frame or gloss, names that sprite here.
    const Sprite* on = nullptr;
};

/// Draws into a DrawList. Positions are the screen's own; the canvas applies the scroll and leaves out
/// what lies outside the view.
class Canvas {
public:
    /// `view` is the part of the screen that the display shows. Textures below `atlas_pages` are atlas pages.
    Canvas(DrawList& list, Rect view, int atlas_pages);

    /// What the display shows, e.g. for darkening everything behind a panel.
    const Rect& view() const { return shown; }

    bool records_layout() const { return list.record_layout; }

    /// Who draws next, for `DrawList::record_layout`: `who`, an actor of that depth, in that pass, a part of
    /// `owners`, nearest first, whether all that it draws is scenery, and whether it answers a tap on its art.
    void drawn_by(const void* who, int depth, int pass, std::vector<std::uintptr_t> owners = {},
                  bool all_scenery = false, bool takes_taps = false) {
        drawer = reinterpret_cast<std::uintptr_t>(who);
        drawer_depth = depth;
        drawer_pass = pass;
        drawer_owners = std::move(owners);
        as_scenery = all_scenery;
        tapped = takes_taps;
    }

    /// For `DrawList::record_layout`: a modal, prompt or speaker says whether it means a veil to lie behind it,
    /// before it draws the veil and its art.
    void means_veil(bool veiled);

    void sprite(const Sprite& sprite, Vec2 position, const Look& look = {});
    /// Draws `part` of a sprite, measured from the sprite's top left corner, with its own corner at `top_left`.
    void sprite_part(const Sprite& sprite, Rect part, Vec2 top_left, const Look& look = {});
    /// Stretches a sprite over `area`.
    void sprite_stretched(const Sprite& sprite, Rect area, const Look& look = {});
    /// Stretches a sprite over `area`, but keeps its corners at their size.
    void nine_slice(const Sprite& sprite, Rect area, const Look& look = {}, double corner = 24);
    /// Draws what a fan of triangles covers of a sprite. The points are offsets from its origin, the hub first.
    void sprite_fan(const Sprite& sprite, Vec2 position, std::span<const Vec2> fan, const Look& look = {});
    void image(const Image& image, const Transform& place, Colour tint = white, double alpha = 1);
    void skeleton(const Skeleton& skeleton, Vec2 position, const Look& look = {});

    void text(std::string_view text, Vec2 position, const Font& font, const TextStyle& style = {});

    void rect(Rect area, Colour colour, double alpha = 1);
    void rounded_rect(Rect area, double radius, Colour colour, double alpha = 1);
    void circle(Vec2 centre, double radius, Colour colour, double alpha = 1);
    void line(Vec2 from, Vec2 to, double width, Colour colour, double alpha = 1);
    /// A filled convex shape with smooth edges.
    void polygon(std::span<const Vec2> corners, Colour colour, double alpha = 1);
    /// The closed line through the corners.
    void outline(std::span<const Vec2> corners, double width, Colour colour, double alpha = 1);

    /// Whatever `draw` draws adds its light to the picture.
    template <class Draw>
    void additive(const Draw& draw) {
        const Blend before = blend;
        blend = Blend::additive;
        draw();
        blend = before;
    }

    /// Whatever `draw` draws is scenery or an effect: a backdrop, the floor, a picture of the world or a glow, which
    /// nobody reads or taps.
    template <class Draw>
    void scenery(const Draw& draw) {
        const bool before = as_scenery;
        as_scenery = true;
        draw();
        as_scenery = before;
    }

    /// Whatever `draw` draws of the sprite over `area` is recorded as one piece of art, as a bar of three parts.
    template <class Draw>
    void as_one(const Sprite& sprite, Rect area, const Look& look, const Draw& draw) {
        noting_sprite(sprite, area, look, draw);
    }

    /// Whatever `draw` draws is `alpha` times as opaque. Overlapping parts show through one another.
    template <class Draw>
    void faded(double alpha, const Draw& draw) {
        const double before = fade;
        fade *= alpha;
        draw();
        fade = before;
    }

    /// What a clip is: the window of a list that scrolls up and down, or of a band or map that is dragged sideways,
    /// which cuts what passes its edges along that way, or a fixed frame, which nothing it holds should reach.
    enum class Clip { fixed, scrolling, sideways };

    /// Whatever `draw` draws scrolls with the view, whose window is the display.
    template <class Draw>
    void scrolled(const Draw& draw) {
        const bool before = scrolling;
        const Rect window_before = window;
        const bool at_start_before = window_at_start;
        const bool sideways_before = window_sideways;
        scrolling = true;
        window = {0, 0, shown.width, shown.height};
        window_at_start = false;
        window_sideways = false;
        draw();
        scrolling = before;
        window = window_before;
        window_at_start = at_start_before;
        window_sideways = sideways_before;
    }

    /// Whatever `draw` draws is cut off outside `area`, and outside the clip that holds already. A list that scrolls
    /// says whether it stands at its start.
    template <class Draw>
    void clipped(Rect area, const Draw& draw, Clip kind = Clip::fixed, bool at_start = false) {
        const std::optional<Rect> before = clip;
        const std::optional<Rect> fixed_before = fixed_clip;
        const bool scrolled_before = scrolling;
        const Rect window_before = window;
        const bool at_start_before = window_at_start;
        const Rect on_display{area.left - shown.left, area.top - shown.top, area.width, area.height};
        clip = cut_clip(on_display);
        if (kind == Clip::fixed) fixed_clip = fixed_clip ? cut_to_rect(on_display, *fixed_clip) : on_display;
        const bool sideways_before = window_sideways;
        if (kind != Clip::fixed) {
            window = scrolling ? cut_to_rect(on_display, window) : on_display;
            window_at_start = at_start;
            window_sideways = kind == Clip::sideways;
        }
        scrolling = scrolling || kind != Clip::fixed;
        draw();
        clip = before;
        fixed_clip = fixed_before;
        scrolling = scrolled_before;
        window = window_before;
        window_at_start = at_start_before;
        window_sideways = sideways_before;
    }

private:
    /// Draws a sprite, and records it and its pieces when the list asks for its layout. `area` is on the screen.
    /// Within another, what it draws is a piece of that one.
    template <class Draw>
    void noting_sprite(const Sprite& sprite, Rect area, const Look& look, const Draw& draw) {
        if (noted_sprite) {
            draw();
            return;
        }
        Drawn* noted = list.record_layout && look.alpha > 0 ? note(Drawn::Kind::sprite, sprite.name, area) : nullptr;
        if (noted) {
            noted->alpha = look.alpha * fade;
            noted->colour = look.tint;
            noted->on = look.on;
            noted->stands_free = look.stands_free;
            noted_sprite = list.layout.size() - 1;
        }
        draw();
        noted_sprite.reset();
    }
    /// The part of `area`, on the display, that the clip leaves.
    Rect cut_clip(Rect area) const;
    static Rect cut_to_rect(Rect area, Rect frame);
    /// For `DrawList::record_layout`: records a shape of these corners, which are on the screen.
    void note_shape(std::span<const Vec2> corners, Colour colour, double alpha);
    void draw_part(const Sprite& sprite, Rect part, Vec2 top_left, const Look& look);
    /// For `DrawList::record_layout`: records what the display shows of `area`, which is on the screen.
    Drawn* note(Drawn::Kind kind, std::string_view name, Rect area);
    void image_part(const Image& image, Rect part, const Transform& place, Colour tint, double alpha);
    /// Which of a text's copies a line is drawn as.
    enum class TextCopy { glyphs, shadow, outline };
    /// Returns the ink of the line's glyphs on the screen.
    /// Records the glyphs' places in `glyphs`, when given.
    Rect text_line(std::string_view line, Transform pen, const Font& font, const TextStyle& style, TextCopy copy,
                   std::vector<DrawnPiece>* glyphs);
    /// Makes the last batch one for this texture, or for any atlas page. Returns the next vertex's number.
    int open_batch(std::optional<TextureId> texture);
    void add_vertex(Vec2 position, Vec2 texel, Colour colour, double alpha);
    void add_triangle(int a, int b, int c);

    DrawList& list;
    Rect shown;
    int atlas_pages;
    Blend blend = Blend::normal;
    double fade = 1;
    std::optional<Rect> clip;
    std::optional<Rect> fixed_clip; ///< What the fixed clips alone leave, on the display.
    std::uintptr_t drawer = 0;
    int drawer_depth = 0;
    int drawer_pass = 0;
    std::vector<std::uintptr_t> drawer_owners;
    bool as_scenery = false;
    bool tapped = false;
    bool scrolling = false;                  ///< Within the clip of something that scrolls.
    Rect window;                             ///< That clip on the display, while `scrolling`.
    bool window_at_start = false;            ///< Whether its list stands at its start.
    bool window_sideways = false;            ///< Whether it scrolls sideways rather than up and down.
    std::optional<std::size_t> noted_sprite; ///< Whose pieces are being drawn.
};

// For Canvas::polygon and Canvas::outline: clockwise from the top left.
std::array<Vec2, 4> corners_of(Rect area);
std::vector<Vec2> rounded_corners(Rect area, double radius);

} // namespace garrison
