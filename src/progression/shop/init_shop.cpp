/*
 * Builds the shop screen with its tab bar on the tab left in `shop_active_tab`, clearing that
 * request so the next visit defaults to premium.
 */
#include "progression/shop/init_shop.h"

#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/text/lang.h"
#include "progression/shop/shop_tab_bar.h"

#include <utility>

namespace garrison {

InitShop::InitShop() : Init(lang("view_shop")) {
    show_status_bar(true);
    create_child<ShopTabBar>(*this,
                             std::exchange(globals().shop_active_tab, std::nullopt).value_or(ShopTabKind::premium));
    play_sound(SoundId::screen_open, 2);
}

} // namespace garrison
