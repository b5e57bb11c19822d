#include "bunker/hud/ui_reward_item.h"

#include "art/icons.h"
#include "foundation/layout.h"
#include "foundation/widgets/layers.h"

namespace garrison {
namespace {

constexpr double full_turn = 270;

const Sprite& icon_of(RewardKind type) {
    if (type == RewardKind::xp) return sprite::reward_xp;
    return type == RewardKind::coins ? sprite::reward_coins : sprite::reward_premium;
}

Vec2 counter_of(RewardKind type) {
    const double along = type == RewardKind::xp ? 108 : type == RewardKind::coins ? 314 : 560;
    return {column_left() + along, view_top() + 40};
}

Vec2 scatter() {
    const double reach = rng().real(64, 256);
    return polar(reach, rng().real(0, 360));
}

} // namespace

UiRewardItem::UiRewardItem(Vec2 position, RewardKind type, double seconds_per_leg)
    : Actor(position, icon_of(type)), type(type), leg{.from = position,
                                                      .to = position + scatter(),
                                                      .length = frames(seconds_per_leg),
                                                      .curve = EasingCurve::quad_in_out},
      full_scale(rng().real(0.9, 1.25)) {
    depth = layer::hud - 10;
    scale = full_scale;
}

void UiRewardItem::on_end_step() {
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
    const double way = second ? 1 - leg.eased() : leg.eased();
    if (type != RewardKind::premium) angle = full_turn * way;
    if (second) scale = full_scale * way;
}

} // namespace garrison
