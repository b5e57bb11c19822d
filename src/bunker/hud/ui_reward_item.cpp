/*
 * Moves a reward icon along two legs that share one tween: out to a random spot near its start,
 * then into the counter for its kind, where it is destroyed. `second` tells which leg is running,
 * and the angle and the size follow from the eased progress of that leg.
 */
#include "bunker/hud/ui_reward_item.h"

#include "art/icons.h"
#include "foundation/layout.h"
#include "foundation/widgets/layers.h"

namespace garrison {
namespace {

constexpr double full_turn = 270;
constexpr double nearest_scatter = 64;
constexpr double farthest_scatter = 256;
constexpr double least_scale = 0.9;
constexpr double greatest_scale = 1.25;

// Where the icons land, from the status bar's top left corner.
constexpr Vec2 xp_counter{108, 40};
constexpr Vec2 coins_counter{314, 40};
constexpr Vec2 premium_counter{560, 40};

const Sprite& icon_of(RewardKind type) {
    if (type == RewardKind::xp) return sprite::reward_xp;
    return type == RewardKind::coins ? sprite::reward_coins : sprite::reward_premium;
}

Vec2 counter_of(RewardKind type) {
    const Vec2 status_bar{column_left(), view_top()};
    if (type == RewardKind::xp) return status_bar + xp_counter;
    return status_bar + (type == RewardKind::coins ? coins_counter : premium_counter);
}

// Picks a point in the ring between 64 and 256 from the start, so icons created at one place
// spread out and none stays on the spot.
Vec2 scatter() {
    const double reach = rng().real(nearest_scatter, farthest_scatter);
    return polar(reach, rng().real(0, 360));
}

} // namespace

UiRewardItem::UiRewardItem(Vec2 position, RewardKind type, double seconds_per_leg)
    : Actor(position, icon_of(type)), type(type), leg{.from = position,
                                                      .to = position + scatter(),
                                                      .length = frames(seconds_per_leg),
                                                      .curve = EasingCurve::quad_in_out},
      full_scale(rng().real(least_scale, greatest_scale)) {
    depth = layer::flying;
    scale = full_scale;
}

void UiRewardItem::on_end_step() {
    // The tween is rewound to begin where the first leg ended. Its new goal is set below, before
    // the next `step()`, so the icon does not head for the old one.
    if (!leg.running()) {
        if (second) return destroy();
        second = true;
        leg.from = leg.to;
        leg.elapsed = 0;
    }
    // The counter moves with the scroll position.
    if (second) leg.to = counter_of(type);
    leg.step();
    move_to(leg.value());
    // Climbs to 1 on the first leg and falls back to 0 on the second, so the icon turns, turns
    // back and shrinks away at the counter. When a quarter of the second leg is done it is 0.75:
    // an angle of 202.5 and three quarters of the full scale.
    const double way = second ? 1 - leg.eased() : leg.eased();
    if (type != RewardKind::premium) angle = full_turn * way;
    if (second) scale = full_scale * way;
}

} // namespace garrison
