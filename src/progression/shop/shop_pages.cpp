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
    for (const BoosterKind kind : {repair, shield_bunker, shield_units, speed, shoot, spawn})
        list.add<ShopBooster>(list, kind);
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
    for (const Ref<ListRow>& row : list.rows()) row->slide_in(entry_delay(index++, list.rows().size()));
}

void ShopPage::build_coins(Rect area) {
    using enum CoinPackId;
    constexpr std::array small_packs{shopcoins200, shopcoins1000, shopcoins4000, shopcoins8000};
    const double middle = area.centre().x;

    auto& big = create_child<ShopPanelGold>(*this, Vec2{middle, area.top + panel_gap}, shopcoins20000);
    big.slide_in(-column_width, 0);
    double top = big.box().bottom() + panel_gap;
    for (std::size_t index = 0; index < small_packs.size(); ++index) {
        const bool on_left = index % 2 == 0;
        const double side = on_left ? -1 : 1;
        auto& panel = create_child<ShopPanelSmall>(*this, Vec2{middle + side * column_offset, top}, small_packs[index]);
        panel.slide_in(side * column_width, entry_delay(index + 1, small_packs.size() + 1));
        if (!on_left) top = panel.box().bottom() + panel_gap;
    }
}

} // namespace garrison
