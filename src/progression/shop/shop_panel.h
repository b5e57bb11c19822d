#pragma once

#include "foundation/motion/tween.h"
#include "foundation/widgets/assembly.h"
#include "progression/shop/offers.h"

namespace garrison {

/// Places are measured from the panel's centre.
struct ShopPanelLayout {
    Vec2 size;
    Vec2 picture;
    double picture_scale = 1;
    Vec2 amount;
    Vec2 button;
};

/// The offer of a coin pack, with its buy button.
class ShopPanel : public Assembly {
public:
    /// Starts `offset` to the side of its place and, after `delay` frames, slides there.
    void slide_in(double offset, int delay);
    Rect art_box() const override { return Rect::centred(position(), layout.size.x, layout.size.y); }

protected:
    ShopPanel(Vec2 top_middle, const ShopPanelLayout& layout, CoinPackId shop_id);

    virtual void draw_plate(Canvas& canvas) const = 0;

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const final;
    void draw_badges(Canvas& canvas) const;

    ShopPanelLayout layout;
    CoinPackId shop_id;
    Tween slide;
};

/// The wide panel at the top.
class ShopPanelGold final : public ShopPanel {
public:
    ShopPanelGold(Vec2 top_middle, CoinPackId shop_id);

private:
    void draw_plate(Canvas& canvas) const override;
};

/// Two of these share a row.
class ShopPanelSmall final : public ShopPanel {
public:
    ShopPanelSmall(Vec2 top_middle, CoinPackId shop_id);

private:
    void draw_plate(Canvas& canvas) const override;
};

} // namespace garrison
