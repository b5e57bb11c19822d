#pragma once

#include "engine/actor.h"
#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/views.h"

namespace garrison {

/// Leads a player who is short of a currency to the shop. Lives for the whole run.
class ShopHandler final : public Actor {
public:
    ShopHandler() { persistent = true; }

    /// Asks whether to visit the currency's tab, even over another modal panel.
    void show_popup_shop(double popup_y, Currency currency, const Callback& on_abort);
    /// Inside the shop: says that the premium does not suffice, then shows how to earn more.
    void hint_at_premium();

private:
    void open_shop();

    Currency type = Currency::premium;
};

/// Switches to the tab, or opens the shop on it.
void shop_open_tab(ShopTabKind tab);

} // namespace garrison
