/*
 * Shows a kind of booster as a card that unfolds into an offer for each grade. The card's
 * constructor asks for the terms of each grade and hands them to an extension, whose button then
 * buys through `shop_buy_booster`. The unfold button consults the state of all the cards, not just
 * its own.
 */
#include "progression/shop/shop_booster.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "foundation/buttons/btn_plate.h"
#include "foundation/layout.h"
#include "foundation/text/durations.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/price_label.h"
#include "progression/list_card.h"
#include "progression/reward.h"
#include "progression/shop/offers.h"

namespace garrison {
namespace {

constexpr double row_height = 157;
constexpr double margin = 24;
constexpr double text_inset = 154;
constexpr double text_width = 440;
constexpr double title_y = -38;
constexpr double description_y = -12;

constexpr double offer_height = 96;
constexpr double grade_inset = 56;
constexpr double level_inset = 92;
constexpr double clock_inset = 250;
constexpr double time_inset = 280;
constexpr Vec2 buy_size{170, 72};

constexpr Tween button_pop{.from = 0.5, .to = 1, .length = frames(0.15), .curve = EasingCurve::back_out};

/// Whether the offers of some booster are unfolding or folding up.
bool shop_extend() { return first<ShopBooster>(std::mem_fn(&ShopBooster::is_folding)) != nullptr; }

/// Only one booster unfolds or folds up at a time.
class BtnBoosterExtend final : public BtnExtend {
public:
    BtnBoosterExtend(Vec2 position, ShopBooster& row) : BtnExtend(position, row) { press_pop = button_pop; }

private:
    // The search includes this row, so a press is also refused while the row itself is still
    // moving. A row that rests unfolded does not block the others.
    bool press_rule(bool family_allows) const override { return family_allows && !shop_extend(); }
};

} // namespace

ShopBooster::ShopBooster(BoosterKind identifier) : ListRow(row_height), identifier(identifier) {
    for (int grade = 1; grade <= grade_count; ++grade) {
        const BoosterId id = booster_of(identifier, grade);
        const std::optional<BoosterTerms> terms = booster_terms(id);
        // Leaves the whole constructor, not just the loop, so a kind without terms gets neither
        // offers nor a button to unfold them.
        if (!terms) return;
        add_extension<ShopBoosterExtension>(id, *terms);
    }
    attach<BtnBoosterExtend>(Vec2{box().right() - margin - sprite::btn_medium.width / 2, y}, *this);
}

void ShopBooster::on_draw(Canvas& canvas) const {
    const double left = box().left;
    draw_list_card(canvas, box(), is_extended() ? CardLook::highlighted : CardLook::normal);
    draw_booster_icon(canvas, identifier, {left + margin + sprite::booster_icon.width / 2, y});
    // The kind is appended to form the text keys, so each kind needs one text under `booster_` and
    // one under `desc_booster_`.
    canvas.text(lang(string_append("booster_", identifier)), {left + text_inset, y + title_y}, font::bunker_header,
                {.halign = HAlign::left, .scale = 0.9, .max_width = text_width, .shadow = 2});
    draw_ttext_ext(canvas, lang(string_append("desc_booster_", identifier)), {left + text_inset, y + description_y},
                   font::bunker_big, text_width, {.halign = HAlign::left, .valign = VAlign::top, .scale = 0.95});
}

// The price label and the duration are fixed here, but a purchase looks the terms up again by
// `id`. The two agree as long as the terms do not change while the row exists.
ShopBoosterExtension::ShopBoosterExtension(BoosterId id, const BoosterTerms& terms)
    : RowExtension(offer_height), id(id), time(time_(terms.seconds)) {
    // The button's centre lies a margin and half a button from the right edge: 24 + 85 = 109.
    btn_buy = attach<BtnPlate>(Vec2{box().right() - margin - buy_size.x / 2, y}, buy_size,
                               price_text({terms.price, Currency::premium}), PlateColour::green,
                               Callback{this, &ShopBoosterExtension::buy});
    btn_buy->press_pop = button_pop;
}

void ShopBoosterExtension::buy() {
    // The plus appears at the button only after a paid purchase.
    if (shop_buy_booster(id)) ui_show_booster_plus(btn_buy->position(), kind_of(id));
}

void ShopBoosterExtension::draw_content(Canvas& canvas) const {
    const Rect area = art_box();
    // Grades count from 1 and the frames from 0, so grade 3 shows frame 2.
    canvas.sprite(sprite::booster_grade, {area.left + grade_inset, y}, {.frame = grade_of(id) - 1});
    canvas.text(string_append(lang("ui_booster_level"), " ", grade_of(id)), {area.left + level_inset, y},
                font::bunker_big, {.halign = HAlign::left});
    canvas.sprite(sprite::icon_clock, {area.left + clock_inset, y}, {.scale = 0.8});
    canvas.text(time, {area.left + time_inset, y}, font::bunker_big, {.halign = HAlign::left});
    canvas.sprite(sprite::ui_divider_small, {x, area.bottom() - sprite::ui_divider_small.height / 2}, {.alpha = 0.5});
}

} // namespace garrison
