#pragma once

#include "foundation/buttons/button.h"
#include "foundation/buttons/hud_overlay.h"
#include "foundation/vocabulary/views.h"

namespace garrison {

/// The plus beside a currency in the status bar, which opens that currency's tab of the shop.
/// It is shown and hidden with the bar.
class BtnStatusbarAdd final : public Btn, public HudOverlay {
public:
    BtnStatusbarAdd(Vec2 position, ShopTabKind tab);

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    ShopTabKind tab;
};

} // namespace garrison
