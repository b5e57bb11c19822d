#pragma once

#include "foundation/buttons/pressable.h"

namespace garrison {

/// A pressable actor that is drawn as a plate (its `frame`), darker while pressed, with a glyph on top.
/// Derive from one of its three families below.
class Button : public Actor, public Pressable {
public:
    /// The frame of its art that lies over the plate.
    std::optional<int> glyph;
    /// Draws it in the draw-end pass, as on a modal panel or the HUD.
    bool use_end = false;

protected:
    Button(Vec2 position, const Sprite& sprite, std::optional<int> glyph, ButtonFamily family)
        : Actor(position, sprite), Pressable(*this, family), glyph(glyph) {}

    /// Draws it, in whichever pass `use_end` selects.
    virtual void draw_button(Canvas& canvas) const;
    /// Draws these frames of its art. `swell` is a further factor, such as a pulse.
    void draw_face(Canvas& canvas, int plate_frame, std::optional<int> glyph_frame = {}, double swell = 1) const;
    /// Its `look` with the press pop applied.
    Look popped_look(double swell = 1) const;

    void on_draw(Canvas& canvas) const override;
    void on_draw_end(Canvas& canvas) const override;
};

/// An ordinary button.
class Btn : public Button {
protected:
    Btn(Vec2 position, const Sprite& sprite, std::optional<int> glyph = {})
        : Button(position, sprite, glyph, ButtonFamily::btn) {}
};

/// A button of a modal panel.
class BtnPop : public Button {
protected:
    BtnPop(Vec2 position, const Sprite& sprite, std::optional<int> glyph = {})
        : Button(position, sprite, glyph, ButtonFamily::pop) {
        use_end = true;
    }
};

/// A button that sits on a floor of the bunker.
class BtnLevel : public Button {
protected:
    BtnLevel(Vec2 position, const Sprite& sprite, std::optional<int> glyph = {})
        : Button(position, sprite, glyph, ButtonFamily::level) {}
};

/// The frames of `sprite::btn_medium`, the square button.
namespace medium_frame {
inline constexpr int blue = 0, disabled = 6, green = 12, red = 13, gold = 14, steel = 15;
inline constexpr int cross = 1, left = 2, collapse = 3, expand = 4, right = 5, page_down = 7, page_up = 8;
inline constexpr int quests = 9, achievements = 10, upgrade = 11;
} // namespace medium_frame

} // namespace garrison
