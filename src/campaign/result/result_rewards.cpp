/*
 * Brings in the rewards that are above zero, each with its own slide followed by its own count,
 * under a label that fades in. The held reward is paid at the first step of the count, which ties
 * the payment to what the player sees. Handing on to the next widget hangs on the label alone, so
 * it happens even when there is nothing to count.
 */
#include "campaign/result/result_rewards.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/canvas.h"
#include "engine/runtime.h"
#include "foundation/layout.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double spread = 180;
constexpr double beyond_edge = 128;
constexpr double label_lift = 45;
constexpr double number_scale = 1.05;
constexpr double icon_scale = 1.15;
constexpr double icon_gap = 2.5 * padding;
constexpr double mark_seconds = 0.9;

} // namespace

ResultRewards::ResultRewards(Vec2 position, MissionReward reward, bool throws_marks)
    : ChainedWidget(position, sprite::reward_coins), throws_marks(throws_marks) {
    // Two rewards stand 180 to either side of the middle; a single one takes the middle itself.
    const double offset = reward.xp > 0 && reward.coins > 0 ? spread : 0;
    add({RewardKind::xp, HeldReward::result_xp, &sprite::reward_xp, 3}, reward.xp, -1, offset);
    add({RewardKind::coins, HeldReward::result_coins, &sprite::reward_coins, 4}, reward.coins, 1, offset);
}

void ResultRewards::add(Counter counter, int amount, double side, double offset) {
    if (amount <= 0) return;
    const double place = x + side * offset;
    // Half a screen and 128 more carries the start past the edge on the counter's own side, if the
    // widget stands in the middle of the screen.
    const double outside = place + side * (screen_width() / 2 + beyond_edge);
    counter.slide = {.from = outside, .to = place, .length = frames(0.75), .curve = EasingCurve::back_in_out};
    counter.count = {.to = static_cast<double>(amount), .length = frames(0.5), .curve = EasingCurve::sine_in};
    counters.push_back(counter);
}

void ResultRewards::advance() {
    // Once the label is fully shown the first test fails, so the alarm is started only once.
    if (label_alpha < 1 && approach(label_alpha, 1, 0.15, 0.025)) handing_on.start(frames(0.25));
    for (Counter& counter : counters) {
        if (counter.slide.running()) {
            counter.slide.step();
        } else if (counter.count.running()) {
            // Has to come before the count's step: `elapsed` is 0 only on the first pass, and so
            // the reward is paid once.
            if (counter.count.elapsed == 0) pay_held_reward(counter.held);
            // With 3 steps per mark, icons leave at steps 0, 3, 6 and so on, as long as the count
            // runs.
            if (throws_marks && counter.count.elapsed % counter.steps_per_mark == 0) {
                show_reward_item({counter.slide.to, y}, counter.kind, mark_seconds);
            }
            counter.count.step();
        }
    }
}

void ResultRewards::on_draw(Canvas& canvas) const {
    canvas.text(lang("ui_rewards") + ":", {x, y - label_lift}, font::bunker_big,
                {.colour = colour_muted, .alpha = label_alpha, .on = &sprite::ui_panel});
    for (const Counter& counter : counters) {
        const std::string number = text_of(round_to_int(counter.count.value()));
        const double number_width = font::bunker_header.width(number) * number_scale;
        const double icon_width = counter.icon->width * icon_scale;
        // The number, gap and icon are centred as one group, so the left edge moves outwards as
        // the number gains digits.
        const double left = counter.slide.value() - (number_width + icon_gap + icon_width) / 2;
        canvas.text(number, {left, y}, font::bunker_header,
                    {.halign = HAlign::left, .scale = number_scale, .shadow = 3, .on = &sprite::ui_panel});
        canvas.sprite(*counter.icon, {left + number_width + icon_gap + icon_width / 2, y}, {.scale = icon_scale});
    }
}

} // namespace garrison
