/*
 * Moves a tower's rocket along a path fixed at launch and damages the target when the two come
 * close. The path does not follow the target, so a hit depends on distance alone. A rocket whose
 * target is gone bursts without harm.
 */
#include "campaign/battle/field/fight_bullet_tower.h"

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/entity.h"
#include "campaign/battle/field/fight_explosion.h"
#include "foundation/util/numbers.h"

namespace garrison {
namespace {

constexpr double top_speed = 32;
constexpr double hit_distance = 20;
constexpr int flicker_length = 3;

/// Leaves and arrives along the lanes, and gathers speed on the way.
Path fight_path_from_to(Vec2 start, Vec2 goal) {
    // Only y enters, so the inner points keep the x of start and goal: from y 800 to 400, lead is
    // -100 and they lie at 700 and 500.
    const Vec2 lead{0, (goal.y - start.y) * 0.25};
    return Path(std::array<PathPoint, 4>{{{start, 0.25}, {start + lead, 0.5}, {goal - lead, 0.9}, {goal, 1}}});
}

} // namespace

FightBulletTower::FightBulletTower(Vec2 position, UnitName rocket, Entity& target, double force)
    : BattleActor(position, sprite::fight_bullet_tower), target(target), my_force(force),
      my_path(fight_path_from_to(position, target.position())) {
    frame = grade_of(rocket) - 1;
    depth = field_layer::bullets;
}

void FightBulletTower::on_battle_step() {
    ++age;
    if (!target) return burst();
    if (!my_path.finished()) fly();
    // Also tested after the path has ended, so a target that walks within 20 of the resting rocket
    // is still hit.
    if (distance(position(), target->position()) >= hit_distance) return;
    burst();
    target->take_hit(my_force);
}

void FightBulletTower::fly() {
    const Vec2 before = position();
    my_path.advance(top_speed);
    move_to(my_path.position());
    angle = angle_between(position(), before);
}

void FightBulletTower::burst() {
    explode(position());
    destroy();
}

void FightBulletTower::on_draw(Canvas& canvas) const {
    canvas.sprite(sprite::fight_rocket_flame, position(), {.frame = age / flicker_length, .angle = angle});
    BattleActor::on_draw(canvas);
}

} // namespace garrison
