/*
 * Builds the house-ad screen from a control actor, which measures the display, chooses orientation
 * and language, and creates the badge, the exit button and the picture inside one shared area. The
 * button comes before the picture, because the picture needs the button's lower edge to know where
 * taps may open the link. An alarm that is started afresh each second counts the button down, and
 * from zero on a release on it starts the transition to the next room.
 */
#include "progression/ads/house_ad_control.h"

#include "art/fonts.h"
#include "art/title.h"
#include "art/ui.h"
#include "foundation/buttons/button.h"
#include "foundation/layout.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/strings.h"
#include "progression/ads/house_ad_picture.h"

namespace garrison {
namespace {

constexpr double short_side = 600;
/// The controls' art is made for the game's own screens, whose shorter side is the play column.
constexpr double control_scale = short_side / column_width;

Vec2 display_size() {
    const Device& device = platform().device;
    if (device.os == OsKind::desktop) return {screen_width(), screen_height};
    return {static_cast<double>(device.display_width), static_cast<double>(device.display_height)};
}

} // namespace

HouseAdRoom house_ad_room(Vec2 display) {
    // The longer side keeps the display's proportions: 1920 by 1080 becomes about 1066.7 by 600. A
    // square display counts as portrait.
    if (display.x > display.y) return {Orientation::landscape, {display.x * short_side / display.y, short_side}};
    return {Orientation::portrait, {short_side, display.y * short_side / display.x}};
}

void house_ad_exit() { room_transition(TransitionName::next); }

HouseAdControl::HouseAdControl()
    : room(house_ad_room(display_size())), language(platform().device.language == "de" ? "de" : "en") {
    const Rect area = house_ad_area(room.orientation);
    if (platform().device.os != OsKind::ios) create_child<HouseAdGui>(*this, area);
    // zoom() reads room, which is already set here because members are initialised before the
    // constructor's body runs.
    const auto& exit = create_child<HouseAdExit>(*this, area, zoom());
    create_child<HouseAdPicture>(*this, room.orientation, language, exit.box().bottom());
}

double HouseAdControl::zoom() const { return house_ad_area(room.orientation).width / room.size.x; }

HouseAdExit::HouseAdExit(Rect area, double zoom) : Actor({}, sprite::btn_medium) {
    depth = -1;
    scale = zoom * control_scale;
    move_to({area.right() - padding - width() / 2, area.top + padding + height() / 2});
    second.start(frame_rate);
}

void HouseAdExit::count_down() {
    // The alarm fires three times and takes count from 3 to 0. It is not started again at 0, so
    // count stays there and the button stays clickable.
    if (--count > 0) second.start(frame_rate);
}

void HouseAdExit::on_pointer_released() {
    if (clickable()) house_ad_exit();
}

void HouseAdExit::on_draw(Canvas& canvas) const {
    canvas.sprite(*art, position(),
                  {.frame = clickable() ? medium_frame::red : medium_frame::disabled, .scale = scale});
    if (clickable()) {
        canvas.sprite(*art, position(), {.frame = medium_frame::cross, .scale = scale});
    } else {
        canvas.text(text_of(count), position(), font::bunker_header, {.scale = scale.x, .shadow = 2});
    }
}

HouseAdGui::HouseAdGui(Rect area) : Actor({}, sprite::house_ad_badge) {
    depth = -1;
    scale = control_scale;
    move_to({area.left, area.bottom() - height()});
}

} // namespace garrison
