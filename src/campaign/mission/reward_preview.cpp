/*
 * Animates a mission's payout: the display grows in, then the amounts count up one after the
 * other. All timing lies in three tweens set up by the constructor and stepped together, and
 * drawing only reads them.
 */
#include "campaign/mission/reward_preview.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/canvas.h"
#include "foundation/layout.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr int phase_length = frames(0.15);
constexpr double label_lift = 54;
constexpr double icon_gap = 12;

// Each phase starts when the one before it ends: number 0 at once, number 2 after two phase
// lengths.
Tween phase(int number, double goal) {
    return {.to = goal, .length = phase_length, .curve = EasingCurve::back_out, .delay = number * phase_length};
}

} // namespace

// Without experience to count, the coins move up to phase 1, which avoids an idle pause.
RewardPreview::RewardPreview(Vec2 position, MissionReward reward)
    : Actor(position), growth(phase(0, 1)), xp_count(phase(1, reward.xp)),
      coin_count(phase(reward.xp > 0 ? 2 : 1, reward.coins)) {}

void RewardPreview::on_step() {
    for (Tween* tween : {&growth, &xp_count, &coin_count}) tween->step();
}

void RewardPreview::on_draw(Canvas& canvas) const {
    // The goals are tested, not the running values, so the layout is settled from the first frame.
    const bool pays_coins = coin_count.to > 0;
    const bool pays_xp = xp_count.to > 0;
    const double spread = pays_coins && pays_xp ? column_width / 6 : 0;
    if (pays_coins) {
        canvas.text(lang("ui_rewards") + ":", {x, y - label_lift}, font::bunker_big,
                    {.scale = growth.value(), .colour = colour_muted, .on = &sprite::mission_bg});
        draw_reward(canvas, sprite::reward_coins, coin_count, -spread);
    }
    if (pays_xp) draw_reward(canvas, sprite::reward_xp, xp_count, spread);
}

void RewardPreview::draw_reward(Canvas& canvas, const Sprite& icon, const Tween& amount, double offset) const {
    // The width is that of the final amount, so the pair does not shift while the digits grow. An
    // icon of 60, the gap of 12 and a text of 48 make 120, so `left` lies 60 before the centre.
    const double left = x + offset - (icon.width + icon_gap + font::bunker_header.width(text_of(amount.to))) / 2;
    canvas.sprite(icon, {left + icon.width / 2, y}, {.scale = growth.value()});
    canvas.text(text_of(round_to_int(amount.value())), {left + icon.width + icon_gap, y}, font::bunker_header,
                {.halign = HAlign::left, .scale = growth.value(), .shadow = 3, .on = &sprite::mission_bg});
}

} // namespace garrison
