/*
 * Fills a shop tab with its items. Coin packs are placed one by one as panels, while the premium
 * guide and the boosters share a `RowList`. Either way the items get their starting delays from
 * `entry_delay`, in order.
 */
#include "progression/shop/shop_pages.h"

#include "art/icons.h"
#include "foundation/layout.h"
#include "foundation/widgets/row_list.h"
#include "progression/shop/premium_guide.h"
#include "progression/shop/shop_booster.h"
#include "progression/shop/shop_panel.h"

namespace garrison {
namespace {

constexpr double panel_gap = 14;
// Half the distance between the two columns. Small panels are 340 wide, so the gap between them is
// 2 * 178 - 340 = 16 and the pair spans 356 + 340 = 696, the width of the gold panel.
constexpr double column_offset = 178;

/// The items of a page share a quarter of a second for their starts.
int entry_delay(std::size_t index, std::size_t count) { return static_cast<int>(index * frames(0.25) / count); }

void add_premium_guide(RowList& list) {
    list.add<ShopPremiumBalance>();
    list.add<ShopPremiumSource>(sprite::icon_achievement, "view_achievements", "shop_premium_achievements");
    list.add<ShopPremiumSource>(sprite::icon_quest, "view_quests", "shop_premium_quests");
}

void add_boosters(RowList& list) {
    using enum BoosterKind;
    for (const BoosterKind kind : {repair, shield_bunker, shield_units, speed, shoot, spawn}) {
        list.add<ShopBooster>(kind);
    }
}

} // namespace

ShopPage::ShopPage(ShopTabKind tab, Rect area) {
    if (tab == ShopTabKind::coins) {
        build_coins(area);
        return;
    }
    auto& list = create_child<RowList>(*this, area);
    if (tab == ShopTabKind::premium) {
        add_premium_guide(list);
    } else {
        add_boosters(list);
    }
    std::size_t index = 0;
    // The first row starts at once and the last before the quarter of a second is over: of six
    // rows, the last waits five sixths of it, rounded down to whole frames.
    for (const Ref<ListRow>& row : list.rows()) row->slide_in(entry_delay(index++, list.rows().size()));
}

void ShopPage::build_coins(Rect area) {
    using enum CoinPackId;
    const double middle = area.centre().x;
    const double left = middle - column_offset;
    const double right = middle + column_offset;
    double top = shop_create_panel<ShopPanelGold>({middle, area.top + panel_gap}, shopcoins20000) + panel_gap;
    shop_create_panel<ShopPanelSmall>({left, top}, shopcoins200);
    // `top` changes only with the second panel of a row, so both panels of a pair share the same
    // upper edge.
    top = shop_create_panel<ShopPanelSmall>({right, top}, shopcoins1000) + panel_gap;
    shop_create_panel<ShopPanelSmall>({left, top}, shopcoins4000);
    shop_create_panel<ShopPanelSmall>({right, top}, shopcoins8000);
}

template <class Panel>
double ShopPage::shop_create_panel(Vec2 top_middle, CoinPackId shop_id) {
    auto& panel = create_child<Panel>(*this, top_middle, shop_id);
    // A panel exactly on the screen's centre comes from the left.
    const double side = top_middle.x > screen_centre().x ? 1 : -1;
    panel.slide_in(side * column_width, entry_delay(panels++, coin_pack_count));
    // The panel has been shifted sideways by now, but its y is unchanged, so the edge already fits
    // the next row.
    return panel.box().bottom();
}

} // namespace garrison
