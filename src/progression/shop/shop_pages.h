#pragma once

#include "engine/actor.h"
#include "foundation/vocabulary/views.h"
#include "progression/shop/offers.h"

namespace garrison {

/// What one tab of the shop shows. Its items slide in one after the other and end with it.
class ShopPage final : public Actor {
public:
    ShopPage(ShopTabKind tab, Rect area);

private:
    void build_coins(Rect area);
    /// It slides in from its own side, after those made before it. Returns its lower edge.
    template <class Panel>
    double shop_create_panel(Vec2 top_middle, CoinPackId shop_id);

    std::size_t panels = 0;
};

} // namespace garrison
