#pragma once

#include "campaign/battle/battle_actor.h"

namespace garrison {

/// Plays an animation once and goes. It also works outside a battle.
class FightExplosion final : public BattleActor {
public:
    /// `speed` is in frames of the picture for each frame of the game.
    FightExplosion(Vec2 position, const Sprite& picture, double size, double speed);

private:
    bool animate() override;
    void on_animation_end() override { destroy(); }
};

/// A ball of fire and smoke.
FightExplosion& explode(Vec2 position, double size = 1, double speed = 0.5);

} // namespace garrison
