/*
 * Unfolds a panel of booster grades with a tween whose value is the panel's vertical scale, and
 * folds it with a second one back to 0. Every frame the scale is passed on to the items, so they
 * grow and shrink with the panel. A click on an item ends in the panel's choice, which either puts
 * the booster into the battle's current slot and closes, or pauses the battle and opens the shop
 * with the panel left open.
 */
#include "campaign/battle/hud/fight_ui_booster_extension.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "foundation/ports/shop_port.h"
#include "foundation/text/durations.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/layers.h"
#include "foundation/widgets/price_label.h"

namespace garrison {
namespace {

constexpr double item_size = 140;
constexpr double item_spacing = item_size + padding;
constexpr double item_y = 108;
// Clears the row of items, one slot of 140 plus padding for each grade, and two paddings more. The
// width below leaves two paddings free on the right as well.
constexpr double caption_left = grade_count * item_spacing + 2 * padding;
constexpr double caption_width = column_width - caption_left - 2 * padding;
constexpr double title_y = 52;
constexpr double description_y = 82;

constexpr int owned_frame = 0, missing_frame = 1, price_tag_frame = 3, count_badge_frame = 4;
constexpr Vec2 icon_offset{0, -10};
constexpr Vec2 price_offset{0, 46};
constexpr Vec2 count_offset{48, -48};
constexpr Vec2 time_offset{0, -86};

Tween unfold(double from, double to) {
    return {.from = from, .to = to, .length = frames(0.5), .curve = EasingCurve::cubic_out};
}

} // namespace

FightUiBoosterExtension::FightUiBoosterExtension(Battle& battle, BoosterKind kind)
    : Assembly({column_left(), 0}, sprite::fight_ui_booster_extension), battle(battle), type(kind),
      unfolding(unfold(0, 1)) {
    depth = layer::hud - 10;
    for (int grade = 1; grade <= grade_count; ++grade) {
        // The items' positions are centres: grade 1 stands at padding + 140 - 70, so its left edge
        // is one padding from the panel's.
        attach<FightUiBoosterItem>(Vec2{x + grade * item_spacing - item_size / 2, 0}, *this, booster_of(kind, grade));
    }
    // The tween still stands at 0 here, so the panel and its items begin folded.
    lay_out();
}

void FightUiBoosterExtension::choose(BoosterId id) {
    // The order matters: a purchase is tried only when none is in stock, so a booster already
    // owned costs nothing.
    if (booster_stock(id) > 0 || booster_buy(id)) {
        battle->boosters().current_booster_id[type] = id;
        return close();
    }
    // The popup is handed the battle's resume as the counterpart to this pause.
    battle->pause();
    show_popup_shop(view_centre(), Currency::premium, {battle.get(), &Battle::resume});
}

void FightUiBoosterExtension::close() {
    // Folds from the present height, so that closing halfway does not jump: at 0.6 the tween runs
    // from 0.6 to 0. A further call while closing is ignored, as it would start the half second
    // anew.
    if (!is_closing()) unfolding = unfold(scale.y, 0);
}

void FightUiBoosterExtension::on_end_step() {
    // The tween also arrives when the panel has opened; only an arrival at 0 destroys it.
    if (unfolding.step() && is_closing()) return destroy();
    lay_out();
}

void FightUiBoosterExtension::lay_out() {
    y = view_top() + battlefield::top_bar_height;
    scale.y = unfolding.value();
    for_each_part([this](Actor& item) {
        // The distance from the panel's top shrinks with the scale: at 0.5 an item stands 54 below
        // it instead of 108.
        item.y = y + item_y * scale.y;
        item.scale = scale.y;
    });
}

void FightUiBoosterExtension::on_draw(Canvas& canvas) const {
    Assembly::on_draw(canvas);
    const double open = scale.y;
    canvas.sprite(sprite::ui_divider, {screen_centre().x, box().bottom()}, {.alpha = open});
    canvas.text(lang(string_append("booster_", type)), {x + caption_left, y + title_y * open}, font::bunker_big,
                {.halign = HAlign::left, .scale = open, .alpha = open, .max_width = caption_width});
    canvas.text(lang(string_append("desc_booster_", type)), {x + caption_left, y + description_y * open},
                font::bunker_small,
                {.halign = HAlign::left,
                 .valign = VAlign::top,
                 .scale = open,
                 .colour = colour_muted,
                 .alpha = open,
                 .wrap = caption_width});
}

FightUiBoosterItem::FightUiBoosterItem(Vec2 position, FightUiBoosterExtension& picker, BoosterId id)
    : Btn(position, sprite::fight_btn_booster_item), booster_id(id), picker(picker), terms(booster_terms(id)) {}

void FightUiBoosterItem::draw_button(Canvas& canvas) const {
    const int amount = booster_stock(booster_id);
    // Without terms there is neither a price nor a duration to show, so only the bare face is
    // drawn. This has to come before the terms are read further down; the press rule refuses such
    // an item too.
    if (!terms) return draw_face(canvas, missing_frame);
    const double size = popped_look().scale.x;
    draw_face(canvas, amount > 0 ? owned_frame : missing_frame);
    canvas.sprite(sprite::fight_booster, position() + icon_offset * size,
                  {.frame = booster_icon_frame(kind_of(booster_id)), .scale = size});
    // The chevrons take whichever place the price or the count leaves free.
    canvas.sprite(sprite::booster_grade, position() + (amount > 0 ? price_offset : count_offset) * size,
                  {.frame = grade_of(booster_id) - 1, .scale = size});
    canvas.sprite(sprite::fight_btn_booster_item, position(),
                  {.frame = amount > 0 ? count_badge_frame : price_tag_frame, .scale = size});
    if (amount > 0) {
        canvas.text(text_of(amount), position() + count_offset * size, font::bunker_small,
                    {.scale = size, .max_width = 34});
    } else {
        draw_price(canvas, position() + price_offset * size, {.amount = terms->price, .currency = Currency::premium},
                   {.scale = size * 0.8});
    }
    // Follows the panel's scale, not the button's popped look, so the duration above the item
    // keeps still when the button pops.
    canvas.text(time_(terms->seconds), position() + time_offset * scale.y, font::bunker_small,
                {.scale = scale.y, .max_width = item_size, .on = &sprite::fight_ui_booster_extension});
}

} // namespace garrison
