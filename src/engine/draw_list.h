#pragma once

#include "engine/colour.h"
#include "engine/sprite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace garrison {

enum class Blend { normal, additive };

/// A piece of a sprite's art as drawn: its texels, and where their corners lie on the display, clockwise from the
/// top left.
struct DrawnPiece {
    TextureId texture = 0;
    Rect texels;
    std::array<Vec2, 4> corners;
};

/// A text, sprite, shape, figure or veil as the display shows it, for tools that judge a screen's layout.
struct Drawn {
    enum class Kind {
        text,
        sprite,
        shape,    ///< A filled rectangle, rounded rectangle, circle, line or polygon.
        skeleton, ///< A figure; its pieces are its bones' images.
        veil,     ///< Something that covers the whole display: what was drawn before lies behind it.
        /// Where a modal, prompt or speaker starts to draw: whether it means a veil to lie behind it (alpha 1) or
        /// none (alpha 0). It draws the veil, if any, next.
        meant_veil,
    };

    Kind kind = Kind::text;
    std::string name;   ///< The text itself, or the sprite's or figure's name.
    Rect box;           ///< The part that is visible, in logical units of the display. Empty for a text cut away.
    Rect reach;         ///< The whole of it, cut only by the clip of its list or panel.
    bool light = false; ///< Drawn additively: it lights what lies below and hides nothing.
    double alpha = 1;
    Colour colour = white;     ///< A text's or shape's colour, a sprite's or figure's tint.
    int depth = 0;             ///< The depth of the actor that drew it.
    int pass = 0;              ///< The drawing pass, from 0 for the pre-draw to 3 for the draw-end.
    std::uintptr_t drawer = 0; ///< Who drew it: the same for everything one actor draws.
    /// Whose part the drawer is, nearest first: its art is drawn on theirs.
    std::vector<std::uintptr_t> owners;
    /// Drawn as scenery or an effect: a backdrop, the floor, a picture of the world or a glow, which nobody reads or
    /// taps.
    bool scenery = false;
    bool scrolls = false;  ///< Drawn in the window of a list, band or map that scrolls.
    bool sideways = false; ///< That window scrolls sideways, as a map does, rather than up and down as a list.
    /// That window on the display, when it scrolls: the display itself for what scrolls with the view.
    Rect window;
    /// Its list stands at its start, where its first row shows whole below what frames the list.
    bool at_start = false;
    /// Its drawer answers a tap on its art, as a button, an area of the map or a link does.
    bool tapped = false;
    /// The sprite that the text's style or the sprite's look says it is drawn on.
    const Sprite* on = nullptr;
    bool stands_free = false; ///< A sprite whose look says that its layer is its plate.
    // Texts only.
    double em = 0;       ///< The glyphs' size as drawn: an em, in logical units.
    bool shrunk = false; ///< Made smaller than its style asks, to fit a width.
    Rect ink;            ///< All of its glyphs' ink, uncut, on the display.
    bool cut = false;    ///< Cut, in part or whole, by a clip that is not the window of a list that scrolls.
    double shadow = 0;   ///< How far its black copy lies to the right and below.
    double shadow_alpha = 0;
    double outline = 0; ///< How wide its rim round the glyphs is, in the rim's colour.
    Colour outline_colour = black;
    double outline_alpha = 0;
    /// What a sprite's or figure's art is drawn from, for tools that look at its ink; a text's glyphs.
    std::vector<DrawnPiece> pieces;
    // Shapes only.
    std::vector<Vec2> corners; ///< On the display, convex.
};

struct Vertex {
    float x, y;                           ///< Logical units of the display.
    std::uint8_t red, green, blue, alpha; ///< Multiplies the texture. Alpha is not premultiplied.
    float u, v;                           ///< Pixels of the texture.
};

/// One frame's picture as triangles, for the platform to show over black.
struct DrawList {
    /// Every atlas page is opaque white around this texel, so that shapes join whichever batch is open.
    static constexpr float white_texel = 2;

    /// A run of indices that is one draw call.
    struct Batch {
        TextureId texture = 0;
        Blend blend = Blend::normal;
        std::optional<Rect> clip; ///< Logical units of the display.
        int first_index = 0;
        int index_count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    /// When set, `texts` lists every text that was drawn on the display. For tools and tests.
    bool record_texts = false;
    std::vector<std::string> texts;
    /// When set, `layout` lists every text, sprite, shape and figure that the display shows, in drawing order, and
    /// every text that a clip or the display's edge cuts away.
    bool record_layout = false;
    std::vector<Drawn> layout;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        texts.clear();
        layout.clear();
    }
};

} // namespace garrison
