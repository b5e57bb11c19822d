/*
 * Draws a stretchable plate with a label, as a free function for any caller and as the face of
 * BtnPlate, which passes in its colour, press state and popped look.
 */
#include "foundation/buttons/btn_plate.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr double corner = 24;
constexpr double label_margin = 14;
/// The plate's lower lip moves the middle of its face up by this much.
constexpr double face_lift = 3;
/// From this height on, a plate is lettered larger.
constexpr double tall_plate = 90;

} // namespace

void draw_plate_button(Canvas& canvas, Rect area, PlateColour colour, std::string_view label, bool pressed,
                       const Look& look) {
    // Scaling about the centre keeps the plate in place while it pops: a width of 200 at scale
    // 0.85 becomes 170.
    const Rect plate = Rect::centred(area.centre(), area.width * look.scale.x, area.height * look.scale.y);
    // Corners longer than half a side would overlap, so a plate 30 high gets corners of 15 instead
    // of 24. A side scaled down to nothing leaves no corner, and then nothing is drawn.
    const double fitting_corner = std::min({corner, plate.width / 2, plate.height / 2});
    if (fitting_corner <= 0) return;
    const Look face{.frame = static_cast<int>(colour), .alpha = look.alpha};
    canvas.nine_slice(sprite::plate_button, plate, face, fitting_corner);
    if (pressed) canvas.nine_slice(sprite::plate_button, plate, pressed_look(face), fitting_corner);
    // The font follows the unscaled height, so a plate of 95 keeps its larger letters while a pop
    // shrinks it to about 81.
    canvas.text(label, plate.centre() - Vec2{0, face_lift},
                area.height >= tall_plate ? font::bunker_status : font::bunker_big,
                {.scale = std::min(look.scale.x, look.scale.y),
                 .alpha = look.alpha * (colour == PlateColour::disabled ? 0.6 : 1),
                 .max_width = plate.width - 2 * label_margin,
                 .shadow = 2,
                 .on = &sprite::plate_button});
}

BtnPlate::BtnPlate(Vec2 position, Vec2 size, std::string label, PlateColour colour, Callback action)
    : Btn(position, sprite::plate_button), content(std::move(label)), colour(colour), size(size),
      action(std::move(action)) {}

void BtnPlate::draw_button(Canvas& canvas) const {
    // The grey replaces the colour for this drawing only; the member is kept for when the button
    // is enabled again.
    draw_plate_button(canvas, art_box(), enabled ? colour : PlateColour::disabled, content, pressed, popped_look());
}

} // namespace garrison
