#pragma once

#include "engine/actor.h"
#include "foundation/vocabulary/views.h"

namespace garrison {

/// What one tab of the shop shows. Its items slide in one after the other and end with it.
class ShopPage final : public Actor {
public:
    ShopPage(ShopTabKind tab, Rect area);

private:
    void build_coins(Rect area);
};

} // namespace garrison
