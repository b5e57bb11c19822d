/*
 * Runs the row of one stored unit and its sale. The row holds the mode and the chosen amount, and
 * its five buttons refer back to it and call its methods. Sell opens sell mode, plus and minus
 * change the amount within the stock, the tick opens a popup whose callback sells, and the cross
 * leaves the mode. A completed sale sends coin icons flying and returns the row to its values. The
 * stock is read afresh wherever it is needed, so the row keeps no copy that could go stale.
 */
#include "dialogs/storage/storage_row.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "dialogs/frame/row_drawing.h"
#include "dialogs/storage/storage_actions.h"
#include "floors/storage.h"
#include "foundation/modals/popup.h"
#include "foundation/tables/unit_properties.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/price_label.h"
#include "foundation/widgets/reward_shower.h"

namespace garrison {
namespace {

constexpr Vec2 title_line{row_margin, 46};
constexpr Rect picture{row_margin, 82, 180, 180};
constexpr Vec2 stock_corner{picture.right() + 6, picture.top - 8};
constexpr double stock_height = 40;
constexpr Rect middle{226, picture.top, 296, picture.height};
constexpr double line_pitch = 58;
constexpr double stat_icon_size = 40;
constexpr double stat_label_width = 140;
constexpr double amount_button_reach = 104;
constexpr double amount_button_scale = 0.85;
constexpr Vec2 sell_button_size{154, 80};
constexpr Vec2 button_column{column_width - row_margin - sell_button_size.x / 2, picture.centre().y};
// The tick and the cross share the sell button's column, 48 above and below its centre: at 124 and
// 220 around 172.
constexpr Vec2 answer_offset{0, 48};

constexpr int plus_glyph = 0, minus_glyph = 1;
namespace confirm_frame {
constexpr int tick = 1, cross = 2, green = 3, red = 4, disabled = 5;
} // namespace confirm_frame

/// The stored count on a dark tag, which keeps it readable over the picture.
void draw_stock(Canvas& canvas, Vec2 top_right, int count) {
    // The right edge is fixed and the tag grows to the left with its text, so a longer count
    // covers more of the picture and not the middle of the row.
    const std::string text = string_append(count, "x");
    const double width = font::bunker_big.width(text) + 3 * padding;
    const Rect tag{top_right.x - width, top_right.y, width, stock_height};
    canvas.nine_slice(sprite::plate_inset, tag, {}, stock_height / 2);
    canvas.text(text, tag.centre(), font::bunker_big, {.colour = count > 0 ? white : colour_muted});
}

void draw_stat(Canvas& canvas, Vec2 left, int icon, std::string_view label_key, double value) {
    draw_fitted(canvas, sprite::icon_stats,
                Rect::centred(left + Vec2{stat_icon_size / 2, 0}, stat_icon_size, stat_icon_size), {.frame = icon});
    draw_row_note(canvas, lang(label_key) + ":", left + Vec2{stat_icon_size + padding, 0}, stat_label_width);
    canvas.text(std::to_string(round_to_int(value)), left + Vec2{middle.width - 2 * padding, 0}, font::bunker_big,
                {.halign = HAlign::right});
}

constexpr double value_per_coin = 100;
constexpr int fewest_coins = 5;
constexpr int most_coins = 25;
constexpr ShowerStyle sale_shower{.burst = {2, 5}, .pause = {2, 8}, .flight = {0.3, 0.6}};

} // namespace

BtnLevelStorageSell::BtnLevelStorageSell(Vec2 position, BtnLevelStorage& row)
    : BtnPlate(position, sell_button_size, lang("btn_sell"), PlateColour::gold,
               {&row, &BtnLevelStorage::toggle_sell_mode}) {}

BtnLevelStorageIncDec::BtnLevelStorageIncDec(Vec2 position, BtnLevelStorage& row, int change)
    : Btn(position, sprite::btn_medium), row(row), change(change) {
    scale = amount_button_scale;
}

// Asked both for the press and for the face, so a button that looks disabled also refuses the tap.
bool BtnLevelStorageIncDec::can_be_pressed() const { return row->can_change_amount(change); }

void BtnLevelStorageIncDec::on_click() { row->change_amount(change); }

void BtnLevelStorageIncDec::draw_button(Canvas& canvas) const {
    draw_face(canvas, can_be_pressed() ? medium_frame::blue : medium_frame::disabled);
    Look sign = popped_look();
    sign.frame = change > 0 ? plus_glyph : minus_glyph;
    canvas.sprite(sprite::ui_glyphs, position() - Vec2{0, 3}, sign);
}

BtnLevelStorageConfirm::BtnLevelStorageConfirm(Vec2 position, BtnLevelStorage& row, Command cmd)
    : Btn(position, sprite::btn_confirm), row(row), cmd(cmd) {}

void BtnLevelStorageConfirm::on_click() {
    if (cmd == Command::ok) {
        row->ask_to_sell();
    } else {
        row->toggle_sell_mode();
    }
}

void BtnLevelStorageConfirm::draw_button(Canvas& canvas) const {
    if (cmd == Command::abort) return draw_face(canvas, confirm_frame::red, confirm_frame::cross);
    draw_face(canvas, row->my_sell_value() > 0 ? confirm_frame::green : confirm_frame::disabled, confirm_frame::tick);
}

BtnLevelStorage::BtnLevelStorage(UnitName name) : BtnLevelParent(row_height), name(name) {
    using Command = BtnLevelStorageConfirm::Command;
    btn_sell = attach<BtnLevelStorageSell>(at(button_column), *this);
    btn_dec = attach<BtnLevelStorageIncDec>(at(middle.centre() - Vec2{amount_button_reach, 0}), *this, -1);
    btn_inc = attach<BtnLevelStorageIncDec>(at(middle.centre() + Vec2{amount_button_reach, 0}), *this, 1);
    btn_ok = attach<BtnLevelStorageConfirm>(at(button_column - answer_offset), *this, Command::ok);
    btn_abort = attach<BtnLevelStorageConfirm>(at(button_column + answer_offset), *this, Command::abort);
    // Comes after the buttons are attached, because it follows the reference to the sell button,
    // and following an empty one throws.
    show(true);
}

void BtnLevelStorage::show(bool shown) {
    // This sets the row and its buttons as sell mode needs them. The next two lines correct the
    // row itself and the sell button, so they must come later: a shown row outside sell mode is
    // first hidden whole, then made visible again with the sell button alone.
    set_visible(shown && selling);
    visible = shown;
    btn_sell->visible = shown && !selling;
}

void BtnLevelStorage::toggle_sell_mode() {
    selling = !selling;
    my_sell_amount = 0;
    // Passing the present visibility keeps a hidden row hidden while its buttons change over.
    show(visible);
}

// The amount buttons rely on this test, as change_amount does not check the range itself. With 3
// in stock, 3 plus 1 is refused, and so is 0 minus 1.
bool BtnLevelStorage::can_change_amount(int change) const {
    const int amount = my_sell_amount + change;
    return amount >= 0 && amount <= level_get_storage_count_sub(name);
}

int BtnLevelStorage::my_sell_value() const { return my_sell_amount * unit_sell_price(name); }

void BtnLevelStorage::ask_to_sell() {
    show_popup(view_centre().y, lang("popup_storage_sell"), {this, &BtnLevelStorage::sell});
}

void BtnLevelStorage::sell() {
    // The amount is limited to the stock at this moment, not to that of the time it was chosen. On
    // 0 the row stays in sell mode with its amount.
    const int value = sell_units(name, my_sell_amount);
    if (value == 0) return;
    // This is only the number of icons, since the sale has already credited the coins: 300 coins
    // show 5 icons, 1200 show 12 and 5000 show 25.
    const int icons = std::clamp(round_to_int(value / value_per_coin), fewest_coins, most_coins);
    create_child<RewardShower>(*this, position(), RewardKind::coins, icons, sale_shower);
    // Comes after the sale, because it resets the amount that was sold.
    toggle_sell_mode();
}

void BtnLevelStorage::draw_content(Canvas& canvas) const {
    draw_row_title(canvas, lang(spelling(name)), at(title_line), column_width - 2 * row_margin);
    draw_item_box(canvas, spelling(name), at(picture));
    draw_stock(canvas, at(stock_corner), level_get_storage_count_sub(name));
    if (selling) {
        draw_sale(canvas);
    } else {
        draw_values(canvas);
    }
}

void BtnLevelStorage::draw_values(Canvas& canvas) const {
    const bool moves = type_of(name) != UnitType::rocket;
    const Vec2 pitch{0, line_pitch};
    // Three lines stand at 114, 172 and 230 within the row. A rocket has no speed line, so its two
    // are centred at 143 and 201.
    const Vec2 force_line = at(Vec2{middle.left, middle.centre().y - (moves ? 0 : line_pitch / 2)});
    if (moves) draw_stat(canvas, force_line - pitch, stat_frame::speed, "ui_speed", unit_speed(name));
    draw_stat(canvas, force_line, stat_frame::force, "ui_force", unit_force(name));
    draw_stat(canvas, force_line + pitch, stat_frame::health, "ui_health", unit_health(name));
}

void BtnLevelStorage::draw_sale(Canvas& canvas) const {
    const Vec2 centre = at(middle.centre());
    const Vec2 pitch{0, line_pitch};
    canvas.text(lang("ui_count"), centre - pitch, font::bunker_small, {.colour = colour_muted});
    // The text has to fit between the amount buttons, whose centres are 208 apart; one button
    // width is taken off for the half on each side.
    canvas.text(string_append(my_sell_amount, " / ", level_get_storage_count_sub(name)), centre, font::bunker_big,
                {.max_width = 2 * amount_button_reach - sprite::btn_medium.width, .shadow = 2});
    draw_price(canvas, centre + pitch, {my_sell_value(), Currency::coins});
}

} // namespace garrison
