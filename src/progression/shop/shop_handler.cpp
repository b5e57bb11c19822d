/*
 * Sends the player to the shop by way of a popup or a hint. Each stores its currency in `type`,
 * which `open_shop` reads when its callback runs, so a later request changes the tab that an
 * earlier one opens.
 */
#include "progression/shop/shop_handler.h"

#include "engine/runtime.h"
#include "foundation/globals.h"
#include "foundation/modals/popup.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/lang.h"
#include "progression/shop/shop_tab_bar.h"

namespace garrison {

void ShopHandler::show_popup_shop(double popup_y, Currency currency, const Callback& on_abort) {
    type = currency;
    std::string text = lang(string_append("popup_shop_enter_", currency));
    text = replace_first(std::move(text), "%t1", lang("ui_t1"));
    text = replace_first(std::move(text), "%t2", lang("ui_t2"));
    create<Popup>(popup_y, std::move(text), Callback{this, &ShopHandler::open_shop}, on_abort);
}

void ShopHandler::hint_at_premium() {
    type = Currency::premium;
    show_hint(modal_y(), replace_first(lang("hint_shop_enter_premium"), "%p", lang("ui_premium")),
              {this, &ShopHandler::open_shop});
}

void ShopHandler::open_shop() { shop_open_tab(type == Currency::coins ? ShopTabKind::coins : ShopTabKind::premium); }

void shop_open_tab(ShopTabKind tab) {
    // A tab bar exists only inside the shop, so here the tab switches without a transition.
    if (auto* bar = first<ShopTabBar>()) return bar->activate(tab);
    // Set before the transition, because the new screen takes its first tab from here.
    globals().shop_active_tab = tab;
    if (current_screen() == Screen::fight) globals().shop_open_during_fight = true;
    room_transition(TransitionName::shop);
}

} // namespace garrison
