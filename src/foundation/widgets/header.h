#pragma once

#include "foundation/buttons/btn_close.h"
#include "foundation/widgets/assembly.h"

#include <string>

namespace garrison {

/// The title strip under the status bar, with the close button at its right end. Rows scroll under it.
class Header : public Assembly {
public:
    Header(std::string title, Callback close);

    /// Where a square button stands that is `index` places from the strip's left end, or left of the close button.
    /// The title keeps clear of the places that were asked for: `header.attach<BtnSort>(header.left_place())`.
    Vec2 left_place(int index = 0);
    Vec2 right_place(int index = 0);

    std::string title;
    Ref<BtnClose> button_close;

protected:
    void on_draw(Canvas& canvas) const override;

private:
    int left_buttons = 0;
    int right_buttons = 1;
};

/// The play column below the header.
Rect content_area();

} // namespace garrison
