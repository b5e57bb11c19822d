#pragma once

#include "campaign/mission/mission_reward.h"
#include "engine/actor.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// What winning the mission pays. It pops up, then counts the experience and then the coins.
class RewardPreview final : public Actor {
public:
    RewardPreview(Vec2 position, MissionReward reward);

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const override;
    void draw_reward(Canvas& canvas, const Sprite& icon, const Tween& amount, double offset) const;

    Tween growth;
    Tween xp_count;
    Tween coin_count;
};

} // namespace garrison
