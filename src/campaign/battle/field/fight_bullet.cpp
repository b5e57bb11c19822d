#include "campaign/battle/field/fight_bullet.h"

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/fight_explosion.h"
#include "foundation/util/numbers.h"

namespace garrison {
namespace {

/// A hit is shown smaller than a death, so that the two can be told apart in a crowd.
constexpr double impact_size = 0.5;

const Sprite& picture_of(BulletKind kind) {
    if (kind == BulletKind::alien) return sprite::fight_bullet_alien;
    return kind == BulletKind::special ? sprite::fight_bullet_special : sprite::fight_bullet_player;
}

} // namespace

FightBullet::FightBullet(BulletKind kind, Combatant& shooter, Vec2 muzzle, Combatant& target, double force)
    : BattleActor(shooter.position() + muzzle, picture_of(kind)), kind(kind), shooter(shooter), target(target),
      muzzle(muzzle), my_force(force), flight{.from = position(),
                                              .to = target.impact_point(position()),
                                              .length = frames(0.25),
                                              .curve = EasingCurve::cubic_out} {
    depth = field_layer::bullets;
    angle = angle_between(flight.to, flight.from);
    if (kind == BulletKind::special) create<FightExplosion>(position(), sprite::booster_shoot_impact, impact_size, 1);
}

void FightBullet::on_battle_step() {
    if (shooter) flight.from = shooter->position() + muzzle;
    if (target) flight.to = target->impact_point(flight.from);
    const bool arrived = flight.step();
    move_to(flight.value());
    if (!arrived) return;
    if (!target) return destroy();
    burst();
    target->take_hit(my_force);
}

void FightBullet::burst() {
    const double size = rng().real(0.8, 1.2);
    if (kind == BulletKind::special) {
        create<FightExplosion>(position(), sprite::booster_shoot_impact, size, 0.5);
    } else {
        explode(position(), size * impact_size);
    }
    destroy();
}

} // namespace garrison
