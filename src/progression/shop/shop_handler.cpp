#include "progression/shop/shop_handler.h"

#include "engine/runtime.h"
#include "foundation/globals.h"
#include "foundation/modals/popup.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/lang.h"
#include "progression/shop/shop_tab_bar.h"

namespace garrison {

void ShopHandler::offer(double popup_y, Currency currency, const Callback& on_abort) {
    type = currency;
    create<Popup>(popup_y, lang(string_append("popup_shop_enter_", currency)), Callback{this, &ShopHandler::open_shop},
                  on_abort);
}

void ShopHandler::hint_at_premium() {
    type = Currency::premium;
    show_hint(screen_centre().y, lang("hint_shop_enter_premium"), {this, &ShopHandler::open_shop});
}

void ShopHandler::open_shop() { shop_open_tab(type == Currency::coins ? ShopTabKind::coins : ShopTabKind::premium); }

void shop_open_tab(ShopTabKind tab) {
    if (auto* bar = first<ShopTabBar>()) return bar->activate(tab);
    globals().shop_active_tab = tab;
    if (current_screen() == Screen::fight) globals().shop_open_during_fight = true;
    room_transition(TransitionName::shop);
}

} // namespace garrison
