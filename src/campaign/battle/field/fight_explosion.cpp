/*
 * Plays an explosion picture at a given size and speed. The animation stands still while the game
 * is not running, unless the battle is over.
 */
#include "campaign/battle/field/fight_explosion.h"

#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"

namespace garrison {

FightExplosion::FightExplosion(Vec2 position, const Sprite& picture, double size, double speed)
    : BattleActor(position, picture) {
    scale = size;
    frame_speed = speed;
    depth = field_layer::explosions;
}

bool FightExplosion::animate() {
    // The battle matters only while the game is stopped; if there is none, nothing is frozen.
    const Battle* battle = globals().game_running ? nullptr : current_battle();
    const bool frozen = battle && battle->phase() != BattlePhase::over;
    return !frozen && BattleActor::animate();
}

FightExplosion& explode(Vec2 position, double size, double speed) {
    return create<FightExplosion>(position, sprite::explosion, size, speed);
}

} // namespace garrison
