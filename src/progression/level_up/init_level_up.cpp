/*
 * Runs the level-up screen through four phases, each started by the end of the one before. The
 * emblem calls show_cards once it is lit, an alarm then calls show_reward, and count_reward moves
 * on to ready when the counter stops. Only then can the cards be dragged and the screen closed.
 * The constructor takes the promotion, which also sets the coins aside as a held reward; they are
 * paid when the reward phase starts, or at the end of the screen if it never got that far.
 */
#include "progression/level_up/init_level_up.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/progression.h"
#include "art/ui.h"
#include "floors/economy.h"
#include "floors/held_reward.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "progression/level_up/level_up_emblem.h"
#include "progression/level_up/promotion.h"

namespace garrison {
namespace {

constexpr double emblem_band_height = 400;
constexpr double cards_band_height = 400;
constexpr double heading_y = 50;
constexpr double cards_y = 238;
constexpr double card_gap = 2 * padding;
constexpr int card_stagger = frames(0.15);
constexpr int cards_waited_for = 3;

constexpr Vec2 reward_well{400, 116};
constexpr double reward_drop = 30;
constexpr double coin_scale = 1.4;
constexpr double coin_flight = 0.6;
constexpr double coins_per_mark = 50;
constexpr int fewest_marks = 5;

Rect emblem_band() { return {column_left(), content_area().top, column_width, emblem_band_height}; }
Rect cards_band() { return {column_left(), emblem_band().bottom(), column_width, cards_band_height}; }
// The middle of the space left below the cards, moved down by 30 because the heading stands at the
// top of that space.
Vec2 reward_place() { return {screen_centre().x, (cards_band().bottom() + screen_height) / 2 + reward_drop}; }

double row_width(std::size_t cards) {
    // There is one gap more than there are cards, so the row has a margin at both ends: three
    // cards take four gaps.
    return static_cast<double>(cards) * (sprite::level_up_unlocked.width + card_gap) + card_gap;
}

void draw_heading(Canvas& canvas, std::string_view key, double band_top) {
    canvas.text(lang(key) + ":", {screen_centre().x, band_top + heading_y}, font::bunker_header,
                {.colour = colour_gold, .shadow = 3});
}

} // namespace

InitLevelUp::InitLevelUp() : Init(lang("view_level_up")) {
    globals().game_running = false;
    show_status_bar(true);

    // Taken once and kept, because the call itself records the level as shown. A second call would
    // find nothing new and return no cards.
    const Promotion promotion = level_up_take_promotion();
    create_child<LevelUpEmblem>(*this, emblem_band(), player_level(), Callback{this, &InitLevelUp::show_cards});
    lay_out_cards(promotion.unlocked);

    // A reward that was paid on an earlier visit only stands there.
    const double reward = level_up_get_coins(player_level());
    reward_coins = {.to = reward, .length = promotion.is_new ? frame_rate - 1 : 0, .curve = EasingCurve::cubic_in_out};
    // One flying coin stands for 50, but at least five fly: a reward of 1000 sends 20, and one of
    // 100 sends 5 instead of 2.
    if (promotion.is_new) reward_emitted = std::max(fewest_marks, round_to_int(reward / coins_per_mark));
}

void InitLevelUp::lay_out_cards(const std::vector<UnlockedItem>& items) {
    const double card_width = sprite::level_up_unlocked.width;
    // A row that fits is centred. A wider one starts at the column's left edge, so the first card
    // is in view and dragging brings in the rest.
    const double left = std::max(column_left(), x - row_width(items.size()) / 2);
    Vec2 place{left + card_gap + card_width / 2, cards_band().top + cards_y};
    for (const UnlockedItem& item : items) {
        LevelUpUnlocked& card = create_child<LevelUpUnlocked>(*this, place, item);
        card.clip = cards_band(); // The row is dragged sideways when it is wider than the column.
        card.clip_sideways = true;
        unlocked_elements.emplace_back(card);
        place.x += card_width + card_gap;
    }
}

void InitLevelUp::show_cards() {
    phase = Phase::cards;
    int cards = 0;
    for (const Ref<LevelUpUnlocked>& card : unlocked_elements) card->grow(card_stagger * cards++);
    // The wait grows with the first three cards only. Two cards give three staggers plus one
    // growth, and three or more give four staggers plus one growth, so a long row does not hold up
    // the reward. With no cards the alarm still runs, as nothing else leads to the reward phase.
    cards_shown.start(card_stagger * (std::min(cards, cards_waited_for) + 1) + LevelUpUnlocked::grow_frames);
}

void InitLevelUp::show_reward() {
    phase = Phase::reward;
    pay_held_reward(HeldReward::level_up_coins);
}

void InitLevelUp::count_reward() {
    reward_coins.step();
    if (reward_emitted > 0) {
        --reward_emitted;
        // One coin leaves per step. They are for show, as the money was paid in show_reward.
        show_reward_item(reward_place(), RewardKind::coins, coin_flight);
    }
    // With a length of zero the counter is not running on the first step, so a screen without a
    // new promotion is ready at once.
    if (!reward_coins.running()) phase = Phase::ready;
}

void InitLevelUp::drag_cards() {
    const double movement =
        scroller.step(row_width(unlocked_elements.size()) - column_width, cards_band().contains(pointer()));
    for (const Ref<LevelUpUnlocked>& card : unlocked_elements) card->x += movement;
}

void InitLevelUp::close() {
    // Attempts to close during the earlier phases are ignored, not remembered.
    if (is_ready()) Init::close();
}

void InitLevelUp::on_step() {
    if (phase == Phase::reward) count_reward();
    // Not an else: count_reward may have just set the phase to ready, and dragging then starts in
    // the same step.
    if (phase == Phase::ready) drag_cards();
}

// Covers a screen that ends before show_reward, so that the coins set aside are not left unpaid.
void InitLevelUp::on_screen_end() { pay_held_reward(HeldReward::level_up_coins); }

void InitLevelUp::on_draw(Canvas& canvas) const {
    Init::on_draw(canvas);
    const Rect band = cards_band();
    canvas.rect(band, black, 0.3);
    canvas.sprite(sprite::ui_divider, {x, band.top});
    canvas.sprite(sprite::ui_divider, {x, band.bottom()});
    if (phase == Phase::emblem) return;

    draw_heading(canvas, "ui_unlocked", band.top);
    if (unlocked_elements.empty()) {
        canvas.text(lang("ui_unlocked_nothing"), {x, band.top + cards_y}, font::bunker_big, {.colour = colour_muted});
    }
    if (phase != Phase::cards) draw_reward_band(canvas);
}

void InitLevelUp::draw_reward_band(Canvas& canvas) const {
    draw_heading(canvas, "ui_reward", cards_band().bottom());
    const Vec2 centre = reward_place();
    canvas.nine_slice(sprite::plate_inset, Rect::centred(centre, reward_well.x, reward_well.y));
    const std::string count = text_of(round_to_int(reward_coins.value()));
    // The number moves right by half of this room, and the coin's centre lies half the number's
    // width and one padding left of the middle. Coin and number so keep two paddings between them
    // and are centred as a pair, however wide the number grows.
    const double coin_room = sprite::reward_coins.width * coin_scale + 2 * padding;
    canvas.text(count, centre + Vec2{coin_room / 2, 0}, font::bunker_result, {.shadow = 3});
    canvas.sprite(sprite::reward_coins, centre - Vec2{font::bunker_result.width(count) / 2 + padding, 0},
                  {.scale = coin_scale});
}

} // namespace garrison
