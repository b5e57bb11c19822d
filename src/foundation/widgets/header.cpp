#include "foundation/widgets/header.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "engine/runtime.h"
#include "foundation/layout.h"
#include "foundation/widgets/layers.h"

namespace garrison {
namespace {

constexpr Colour behind_status_bar{16, 22, 31};

double header_top() { return sprite::statusbar_bg.height + sprite::ui_divider.height; }

/// The room that `buttons` square buttons take at one end of the strip.
double room_for(int buttons) { return padding + buttons * (sprite::btn_medium.width + padding / 2); }

/// From the middle of the strip to the centre of the button that is `index` places from an end.
double reach_of(int index) { return column_width / 2 - room_for(index) - sprite::btn_medium.width / 2; }

} // namespace

Header::Header(std::string title, Callback close)
    : Assembly({screen_centre().x, header_top() + sprite::ui_header.height / 2}, sprite::ui_header),
      title(std::move(title)) {
    depth = layer::header;
    button_close = attach<BtnClose>(Vec2{x + reach_of(0), y}, std::move(close));
}

Vec2 Header::left_place(int index) {
    left_buttons = std::max(left_buttons, index + 1);
    return {x - reach_of(index), y};
}

Vec2 Header::right_place(int index) {
    right_buttons = std::max(right_buttons, index + 2);
    return {x + reach_of(index + 1), y};
}

void Header::on_draw(Canvas& canvas) const {
    const Rect strip = box();
    // What lies behind the status bar, which stands over it.
    canvas.scenery([&] {
        canvas.rect({strip.left, 0, strip.width, strip.top}, behind_status_bar);
        canvas.sprite(sprite::ui_divider, {x, strip.top - sprite::ui_divider.height});
    });
    Actor::on_draw(canvas);
    canvas.sprite(sprite::ui_divider, {x, strip.bottom()});

    // The title stands in the middle of the strip as long as the buttons leave it room there.
    const double left = strip.left + room_for(left_buttons) + padding;
    const double right = strip.right() - room_for(right_buttons) - padding;
    const double half = std::min(font::bunker_header.width(title), right - left) / 2;
    const double middle = std::min(std::max(x, left + half), right - half);
    canvas.text(title, {middle, y}, font::bunker_header,
                {.max_width = right - left, .shadow = 3, .on = &sprite::ui_header});
}

Rect content_area() {
    const double top = header_top() + sprite::ui_header.height + sprite::ui_divider.height;
    return {column_left(), top, column_width, screen_height - top};
}

} // namespace garrison
