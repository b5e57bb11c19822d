#pragma once

#include "foundation/buttons/button.h"

#include <string>

namespace garrison {

/// In the order of the frames of `sprite::plate_button`.
enum class PlateColour { green, blue, red, gold, disabled, steel };

/// Draws a plate over `area` with a label that shrinks to fit. `look` scales it about its centre and fades it.
void draw_plate_button(Canvas& canvas, Rect area, PlateColour colour, std::string_view label, bool pressed = false,
                       const Look& look = {});

/// A button of any size with a label. Give it an action, or derive from it.
class BtnPlate : public Btn {
public:
    BtnPlate(Vec2 position, Vec2 size, std::string label, PlateColour colour = PlateColour::green,
             Callback action = {});

    Rect art_box() const override { return Rect::centred(position(), size.x, size.y); }

    std::string content;
    PlateColour colour;
    /// A disabled one is grey and takes no press.
    bool enabled = true;

protected:
    bool press_rule(bool family_allows) const override { return family_allows && enabled; }
    void on_click() override { action(); }
    void draw_button(Canvas& canvas) const override;

private:
    Vec2 size;
    Callback action;
};

} // namespace garrison
