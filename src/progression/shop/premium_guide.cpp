/*
 * Draws the rows of the shop's premium tab: a tall card with the balance, and shorter cards that
 * each name a source of premium. The balance is read anew at each draw, whereas a source looks up
 * its texts once, when it is built.
 */
#include "progression/shop/premium_guide.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/progression.h"
#include "art/ui.h"
#include "floors/economy.h"
#include "foundation/layout.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "progression/list_card.h"

namespace garrison {
namespace {

constexpr double balance_height = 540;
constexpr double gems_y = -120;
constexpr double caption_y = 30;
constexpr double amount_y = 100;
// The description box is centred on this offset, so with a height of 90 it spans 198 - 45 = 153 to
// 198 + 45 = 243 below the row's `y`.
constexpr double description_y = 198;
constexpr Vec2 description_size{620, 90};
constexpr int heap_frame = 2;

constexpr double source_height = 198;
constexpr double icon_inset = 100;
// Measured from the card's left edge: the text runs from 190 to at most 190 + 490 = 680.
constexpr double text_inset = 190;
constexpr double text_width = 490;
constexpr double source_title_y = -44;
constexpr double source_text_y = -12;

} // namespace

ShopPremiumBalance::ShopPremiumBalance() : ListRow(balance_height) {}

void ShopPremiumBalance::on_draw(Canvas& canvas) const {
    draw_list_card(canvas, box(), CardLook::highlighted);
    // Additive drawing brightens whatever it covers, so the glow is clipped to 1.5 paddings inside
    // the card's edge.
    canvas.clipped(box().grown(-1.5 * padding), [&] {
        // A light behind the gems, which hides nothing that lies on the card.
        canvas.additive([&] { canvas.sprite(sprite::level_up_glow, {x, y + gems_y}, {.scale = 1.1, .alpha = 0.35}); });
    });
    canvas.sprite(sprite::premium_packs, {x, y + gems_y}, {.frame = heap_frame, .scale = 1.5});
    canvas.text(lang("shop_premium_balance"), {x, y + caption_y}, font::bunker_header,
                {.scale = 0.9, .shadow = 2, .on = &sprite::plate_panel});
    canvas.text(string_append("@ ", player_premium()), {x, y + amount_y}, font::bunker_result,
                {.shadow = 3, .on = &sprite::plate_panel});
    draw_text_box(canvas, lang("shop_premium_description"),
                  Rect::centred({x, y + description_y}, description_size.x, description_size.y), font::bunker_big,
                  {.on = &sprite::plate_panel});
}

// The icon is kept as a reference, so the sprite must outlive the row. The keys are needed only
// here, to look up the texts.
ShopPremiumSource::ShopPremiumSource(const Sprite& icon, std::string_view title_key, std::string_view description_key)
    : ListRow(source_height), icon(icon), title(lang(title_key)), description(lang(description_key)) {}

void ShopPremiumSource::on_draw(Canvas& canvas) const {
    const double left = box().left;
    draw_list_card(canvas, box());
    canvas.sprite(icon, {left + icon_inset, y}, {.scale = 1.3});
    canvas.text(title, {left + text_inset, y + source_title_y}, font::bunker_header,
                {.halign = HAlign::left, .scale = 0.9, .colour = colour_gold, .shadow = 2});
    draw_ttext_ext(canvas, description, {left + text_inset, y + source_text_y}, font::bunker_big, text_width,
                   {.halign = HAlign::left, .valign = VAlign::top});
}

} // namespace garrison
