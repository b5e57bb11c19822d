#pragma once

#include "foundation/motion/tween.h"
#include "foundation/widgets/assembly.h"
#include "progression/shop/offers.h"

namespace garrison {

/// The offer of a coin pack, with its buy button.
class ShopPanel : public Assembly {
public:
    /// Starts `offset` to the side of its place and, after `delay` frames, slides there.
    void slide_in(double offset, int delay);
    Rect art_box() const override { return Rect::centred(position(), size.x, size.y); }

protected:
    ShopPanel(Vec2 top_middle, Vec2 size, double button_width, CoinPackId shop_id);

    virtual void draw_plate(Canvas& canvas) const = 0;

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const final;
    void draw_badges(Canvas& canvas) const;

    Vec2 size;
    CoinPackId shop_id;
    Tween slide;
};

class ShopPanelGold final : public ShopPanel {
public:
    ShopPanelGold(Vec2 top_middle, CoinPackId shop_id);

private:
    void draw_plate(Canvas& canvas) const override;
};

class ShopPanelSmall final : public ShopPanel {
public:
    ShopPanelSmall(Vec2 top_middle, CoinPackId shop_id);

private:
    void draw_plate(Canvas& canvas) const override;
};

} // namespace garrison
