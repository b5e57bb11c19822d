/*
 * Draws the offer of a coin pack and sells it. The base class places the picture, amount, button
 * and badges from a `ShopPanelLayout`, while the derived classes supply just the layout and the
 * plate behind. Each step advances the `slide` tween and places the panel at its value, so the
 * tween alone decides the panel's x.
 */
#include "progression/shop/shop_panel.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/progression.h"
#include "art/ui.h"
#include "foundation/buttons/btn_plate.h"
#include "foundation/layout.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/price_label.h"

namespace garrison {
namespace {

constexpr ShopPanelLayout small_layout{
    .size = {340, 298}, .picture = {0, -71}, .picture_scale = 0.86, .amount = {0, 21}, .button = {0, 93}};
// The picture sits left of the centre and the button right of it: at 120 and 240 wide, the button
// spans 0 to 240, within the half width of 348.
constexpr ShopPanelLayout gold_layout{
    .size = {696, 290}, .picture = {-130, 0}, .picture_scale = 1.3, .amount = {120, -20}, .button = {120, 58}};
constexpr Vec2 button_size{240, 72};
constexpr Tween button_pop{.from = 0.5, .to = 1, .length = frames(0.25), .curve = EasingCurve::back_out};

constexpr double sale_scale = 0.7;
constexpr double sale_angle = 16;
constexpr Vec2 ribbon_text{-55, 55};
constexpr double ribbon_scale = 0.65;
constexpr double ribbon_text_width = 145;
constexpr double ribbon_line_spacing = 1.35;
constexpr double ribbon_angle = -45;

} // namespace

// Half the height turns the upper edge into a centre: a small panel whose top is at 100 is centred
// at 100 + 149 = 249. `slide` starts with its end at x because `on_step` places the panel by it
// even if `slide_in` is never called.
ShopPanel::ShopPanel(Vec2 top_middle, const ShopPanelLayout& layout, CoinPackId shop_id)
    : Assembly(top_middle + Vec2{0, layout.size.y / 2}), layout(layout), shop_id(shop_id), slide{.to = x} {
    depth = -1;
    auto& buy = attach<BtnPlate>(position() + layout.button, button_size,
                                 price_text({coin_pack(shop_id).price, Currency::premium}), PlateColour::green,
                                 Callback{this, [shop_id] { shop_buy_coins(shop_id); }});
    buy.press_pop = button_pop;
}

void ShopPanel::slide_in(double offset, int delay) {
    // Both ends derive from the current x, so call this while the panel is at rest. In the middle
    // of a slide, the passing x would become the new destination.
    slide = {.from = x + offset, .to = x, .length = frames(0.2), .curve = EasingCurve::cubic_in_out, .delay = delay};
    // Moves the panel to its start at once, so that it does not show at its final place before the
    // first step.
    place({slide.value(), y});
}

void ShopPanel::on_step() {
    slide.step();
    place({slide.value(), y});
}

void ShopPanel::on_draw(Canvas& canvas) const {
    draw_plate(canvas);
    // The frames follow the order of `CoinPackId`.
    canvas.sprite(sprite::coin_packs, position() + layout.picture,
                  {.frame = static_cast<int>(shop_id), .scale = layout.picture_scale});
    canvas.text(text_of(coin_pack(shop_id).amount), position() + layout.amount, font::bunker_header,
                {.scale = 1.25, .shadow = 2});
    draw_badges(canvas);
}

void ShopPanel::draw_badges(Canvas& canvas) const {
    const CoinPack& pack = coin_pack(shop_id);
    // A sale of 0 has no badge. The percentage is rounded because fractions such as 0.1 have no
    // exact binary form; 0.2 shows as "+20%".
    if (pack.sale != 0) {
        const double inset = padding + sprite::badge_sale.width / 2;
        const Vec2 centre{box().left + inset, box().top + inset};
        canvas.sprite(sprite::badge_sale, centre);
        canvas.text(string_append("+", round_to_int(pack.sale * 100), "%"), centre, font::bunker_header,
                    {.scale = sale_scale, .colour = colour_shop, .angle = sale_angle});
    }
    if (pack.is_best_price) {
        const Vec2 corner{box().right(), box().top};
        canvas.sprite(sprite::shop_ribbon, corner);
        // The text is turned with the ribbon and set 55 left of and 55 below the panel's upper
        // right corner.
        canvas.text(lang("ui_best_price"), corner + ribbon_text, font::bunker_header,
                    {.scale = ribbon_scale,
                     .colour = colour_shop,
                     .wrap = ribbon_text_width,
                     .line_spacing = ribbon_line_spacing,
                     .angle = ribbon_angle});
    }
}

ShopPanelGold::ShopPanelGold(Vec2 top_middle, CoinPackId shop_id) : ShopPanel(top_middle, gold_layout, shop_id) {}

// The sprite is not fitted to the box, so changing `gold_layout.size` does not resize this plate.
// The small panel's nine-slice does follow its box.
void ShopPanelGold::draw_plate(Canvas& canvas) const { canvas.sprite(sprite::shop_panel_gold, position()); }

ShopPanelSmall::ShopPanelSmall(Vec2 top_middle, CoinPackId shop_id) : ShopPanel(top_middle, small_layout, shop_id) {}

void ShopPanelSmall::draw_plate(Canvas& canvas) const { canvas.nine_slice(sprite::plate_panel, box()); }

} // namespace garrison
