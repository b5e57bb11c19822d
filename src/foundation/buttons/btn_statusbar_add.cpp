/*
 * Opens the shop on the tab of one currency; on the house_ad screen the button is neither drawn
 * nor pressable.
 */
#include "foundation/buttons/btn_statusbar_add.h"

#include "art/ui.h"
#include "foundation/globals.h"
#include "foundation/ports/progress_port.h"
#include "foundation/screens/room_transition.h"

namespace garrison {

constexpr int plus_frame = 1;

BtnStatusbarAdd::BtnStatusbarAdd(Vec2 position, ShopTabKind tab)
    : Btn(position, sprite::statusbar_btn_add, plus_frame), tab(tab) {
    persistent = true;
    use_end = true;
}

bool BtnStatusbarAdd::press_rule(bool family_allows) const {
    if (!family_allows || current_screen() == Screen::house_ad) return false;
    // The level_up screen refuses the press until level_up_screen_ready() holds; on other screens
    // the family's verdict is enough.
    return current_screen() != Screen::level_up || level_up_screen_ready();
}

void BtnStatusbarAdd::on_click() {
    // Set before the transition, because the shop opens on the tab it finds here.
    globals().shop_active_tab = tab;
    room_transition(TransitionName::shop);
}

void BtnStatusbarAdd::draw_button(Canvas& canvas) const {
    if (current_screen() != Screen::house_ad) Btn::draw_button(canvas);
}

} // namespace garrison
