/*
 * Draws the bar with the level, the two balances and the supplies, and lets its numbers count to
 * new values. `reload_status_bar` sets the counters' targets from the player's values, `on_step`
 * brings the shown numbers nearer, and `on_draw_end` draws the shown ones. The places come from
 * the sprites' sizes through `displays`, which serves the drawing, the add buttons and the hit
 * test of the level display alike.
 */
#include "bunker/hud/status_bar.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/icons.h"
#include "art/ui.h"
#include "floors/economy.h"
#include "floors/supplies.h"
#include "foundation/buttons/btn_statusbar_add.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/screens/screen.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"
#include "foundation/widgets/ui_edges.h"

#include <algorithm>
#include <utility>

namespace garrison {
namespace {

constexpr int first_level_with_supplies = 2;
constexpr int xp_fill_frame = 1;
constexpr double counting_share = 0.1; ///< Of what is left to count, in each frame.
constexpr double number_shadow = 3;
constexpr double number_shadow_alpha = 0.5;
constexpr std::array supply_order{SupplyResource::food, SupplyResource::energy, SupplyResource::oxygen,
                                  SupplyResource::water};

/// The centres of the three displays, from the bar's top left corner.
struct Displays {
    Vec2 level;
    Vec2 coins;
    Vec2 premium;
};

// The displays keep one margin at both ends, and the space left over is split into two equal gaps.
// For a bar 640 wide, a margin of 10 and displays of 180, 180 and 160, the gap is 50 and the
// centres lie at 100, 330 and 550.
Displays displays() {
    const Sprite& bar = sprite::statusbar_bg;
    const double level = sprite::statusbar_disp_level.width;
    const double coins = sprite::statusbar_disp_currency.width;
    const double premium = sprite::statusbar_disp_currency_premium.width;
    const double margin = (bar.height - sprite::statusbar_disp_currency.height) / 2;
    const double gap = (bar.width - level - coins - premium - 2 * margin) / 2;
    const double line = bar.height / 2 - 2;
    return {
        {margin + level / 2, line}, {margin + level + gap + coins / 2, line}, {bar.width - margin - premium / 2, line}};
}

Vec2 add_button_place(const Sprite& display, Vec2 centre) {
    return centre + Vec2{(display.width - sprite::statusbar_btn_add.width) / 2, 0};
}

void draw_number(Canvas& canvas, double number, Vec2 right_end, double room) {
    draw_ttext_s(canvas, text_of(round_to_int(number)), right_end, font::bunker_status, number_shadow,
                 number_shadow_alpha, {.halign = HAlign::right, .max_width = room});
}

void draw_balance(Canvas& canvas, const Sprite& display, Vec2 centre, const Sprite& icon, double amount) {
    const Rect well = display.box_at(centre);
    const double side = sprite::statusbar_xp_bar.height - padding;
    const Rect icon_area{well.left + padding, centre.y - side / 2, side, side};
    // The number ends left of the add button, and its room stops half a padding short of the icon,
    // so that a long balance stays between the two.
    const double number_end = well.right() - sprite::statusbar_btn_add.width - padding;
    canvas.sprite(display, centre);
    canvas.sprite_stretched(icon, icon_area);
    draw_number(canvas, amount, {number_end, centre.y}, number_end - icon_area.right() - padding / 2);
}

bool over_the_floors() { return current_screen() == Screen::bunker && globals().current_view == BunkerView::floors; }

} // namespace

BunkerStatusBar::BunkerStatusBar() : Assembly({}, sprite::statusbar_bg) {
    persistent = true;
    depth = layer::hud;
    const Displays places = displays();
    attach<BtnStatusbarAdd>(add_button_place(sprite::statusbar_disp_currency, places.coins), ShopTabKind::coins);
    attach<BtnStatusbarAdd>(add_button_place(sprite::statusbar_disp_currency_premium, places.premium),
                            ShopTabKind::premium);
    reload_status_bar();
    // Starts the counters at their targets, so a new bar doesn't count up from 0. This has to
    // follow the reload that sets them.
    for (Counter* counter : {&coins, &premium, &xp}) counter->shown = counter->target;
    show(false);
}

void BunkerStatusBar::show(bool shown) {
    set_visible(shown);
    // The floors scroll, so there the top of the display is `view_top()`; on other screens and
    // views it is 0.
    place({column_left(), over_the_floors() ? view_top() : 0});
    if (shown && current_screen() != Screen::house_ad && !exists<UiEdges>()) create<UiEdges>();
}

void BunkerStatusBar::reload_status_bar() {
    level = player_level();
    coins.target = player_coins();
    premium.target = player_premium();
    // The target never goes down, even if the player's experience reads lower than before.
    xp.target = std::max<double>(xp.target, player_xp());
    xp_old_level = level > 1 ? xp_required(level) : 0;
    xp_next_level = xp_required(std::min(level + 1, max_player_level));
}

void BunkerStatusBar::wobble(SupplyResource resource) {
    wobbling = resource;
    wobble_scale.reset();
}

double BunkerStatusBar::experience_share() const {
    if (level >= max_player_level) return 1;
    // From 200 to 500 experience, a shown 275 gives 75 / 300 = 0.25. The level changes at once
    // while the shown value still counts up, so that can lie below the level's start, and the
    // clamp then gives 0.
    return std::clamp((xp.shown - xp_old_level) / std::max(1.0, xp_next_level - xp_old_level), 0.0, 1.0);
}

Vec2 BunkerStatusBar::supply_bar_offset(SupplyResource resource) {
    const Sprite& bar = sprite::statusbar_supply;
    const auto index = std::find(supply_order.begin(), supply_order.end(), resource) - supply_order.begin();
    return {(static_cast<double>(index) + 0.5) * bar.width, sprite::statusbar_bg.height - bar.height / 2};
}

Rect BunkerStatusBar::level_display() const {
    return sprite::statusbar_disp_level.box_at(position() + displays().level);
}

void BunkerStatusBar::on_pointer_pressed() {
    pressed_info = visible && !globals().tutorial && !popup_open() && level_display().contains(pointer());
}

void BunkerStatusBar::on_release_anywhere() {
    // The hint needs both the press and the release on the level display. The exchange clears the
    // flag wherever the release falls, so one press gives at most one hint.
    if (!std::exchange(pressed_info, false) || !level_display().contains(pointer())) return;
    const std::string progress = string_append(player_xp(), "/", round_to_int(xp_next_level));
    show_hint(view_centre().y, lang("hint_expirience", progress));
}

void BunkerStatusBar::on_step() {
    for (Counter* counter : {&coins, &premium, &xp}) approach(counter->shown, counter->target, counting_share, 1);
    if (!wobbling) return;
    wobble_scale.step();
    // Back at 0 after a step, the pulse has come full circle. Testing before the step would end a
    // wobble that was just reset.
    if (wobble_scale.elapsed == 0) wobbling.reset();
}

void BunkerStatusBar::on_draw_end(Canvas& canvas) const {
    if (current_screen() == Screen::house_ad) return;
    const Displays places = displays();
    canvas.sprite(*art, position());
    draw_level(canvas);
    draw_balance(canvas, sprite::statusbar_disp_currency, position() + places.coins, sprite::reward_coins, coins.shown);
    draw_balance(canvas, sprite::statusbar_disp_currency_premium, position() + places.premium, sprite::reward_premium,
                 premium.shown);
    if (level >= first_level_with_supplies) draw_supplies(canvas);
    if (!over_the_floors()) canvas.sprite(sprite::ui_divider, {box().centre().x, box().bottom()});
}

void BunkerStatusBar::draw_level(Canvas& canvas) const {
    const Rect well = level_display();
    const Vec2 centre = well.centre();
    const Rect bar = sprite::statusbar_xp_bar.box_at(centre);
    canvas.sprite(sprite::statusbar_disp_level, centre);
    // Cuts the fill rather than squeezing it: at a share of 0.25 only the left quarter of the
    // sprite is drawn.
    canvas.sprite_part(sprite::statusbar_xp_bar, {0, 0, bar.width * experience_share(), bar.height},
                       {bar.left, bar.top}, {.frame = xp_fill_frame});
    canvas.sprite(sprite::level_icon, {bar.left + 1.5 * padding, centre.y});
    draw_number(canvas, level, {well.right() - 1.5 * padding, centre.y}, bar.width);
}

void BunkerStatusBar::draw_supplies(Canvas& canvas) const {
    const auto* supplies = first<BunkerSupplyHandler>();
    if (!supplies) return;
    const Sprite& bar = sprite::statusbar_supply;
    for (int index = 0; const SupplyResource resource : supply_order) {
        const Scale swell{1, wobbling == resource ? wobble_scale.value() : 1};
        // The top edge rises with the swell so that the bottom edge stays put: a bar 20 high at a
        // swell of 1.5 starts 30 above the status bar's lower edge.
        const Vec2 corner{x + index * bar.width, box().bottom() - bar.height * swell.y};
        // Each resource has two frames, an odd one underneath and an even one for its fill: 5 and
        // 4 for oxygen at index 2.
        canvas.sprite_part(bar, {0, 0, bar.width, bar.height}, corner, {.frame = 2 * index + 1, .scale = swell});
        canvas.sprite_part(bar, {0, 0, bar.width * supplies->factor(resource), bar.height}, corner,
                           {.frame = 2 * index, .scale = swell});
        ++index;
    }
}

} // namespace garrison
