#pragma once

#include "engine/actor.h"

namespace garrison {

/// Turns a look into the shade that lies over the same picture while it is pressed.
Look pressed_look(Look look);
/// Shades a pressed row or card.
void draw_pressed(Canvas& canvas, const Actor& actor);
/// Darkens everything that has been drawn so far.
void draw_veil(Canvas& canvas, double alpha);
/// Draws a sprite as large as fits into `area`, centred there whatever its origin. `look.scale` is a further factor.
void draw_fitted(Canvas& canvas, const Sprite& sprite, Rect area, Look look = {});

/// Gives an actor a centred box of this size, by way of the square button's art.
void init_scales(Actor& actor, double width, double height);
/// Moves an actor from the top of a divider to just below it.
void ui_apply_divider(Actor& actor);

void draw_ttext(Canvas& canvas, std::string_view text, Vec2 position, const Font& font, const TextStyle& style = {});
/// Text over a black copy that lies `offset` to the right and below.
void draw_ttext_s(Canvas& canvas, std::string_view text, Vec2 position, const Font& font, double offset,
                  double shadow_alpha, TextStyle style = {});
/// Text that wraps at `width`.
void draw_ttext_ext(Canvas& canvas, std::string_view text, Vec2 position, const Font& font, double width,
                    TextStyle style = {});
/// Wraps a text into `area` at `style.scale`, or as much smaller as it takes to fit. It stands in the area as its
/// alignment says: in the middle unless the style says otherwise.
void draw_text_box(Canvas& canvas, std::string_view text, Rect area, const Font& font, TextStyle style = {});
/// The scale at which `draw_text_box` draws a text: `scale`, or as much smaller as it takes to fit.
double text_box_scale(std::string_view text, Rect area, const Font& font, double scale);
/// Fits a text into about two lines of `width`.
void draw_string_width(Canvas& canvas, std::string_view text, Vec2 position, const Font& font, double width,
                       TextStyle style = {});

struct ShapeStyle {
    Colour colour = white;
    double alpha = 1;
    bool filled = true;
};

void draw_rrect(Canvas& canvas, Vec2 centre, double width, double height, const ShapeStyle& style = {});
void draw_rround(Canvas& canvas, Vec2 centre, double width, double height, double radius, const ShapeStyle& style = {});
/// A triangle that points up at angle 0 and turns clockwise.
void draw_ttriangle(Canvas& canvas, Vec2 centre, double width, double height, double angle,
                    const ShapeStyle& style = {});
/// The outline of a rectangle, with round corners.
void draw_rectangle_border(Canvas& canvas, Rect area, double line_width, Colour colour, double alpha = 1);

} // namespace garrison
