/*
 * Carries a unit's shot to its target in a fixed flight time and deals the damage on arrival.
 * create_bullet_to() picks the variant; the base class flies it. Each step refreshes both end
 * points before it moves the tween, so the bullet bends with shooter and target.
 */
#include "campaign/battle/field/fight_bullet.h"

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/fight_explosion.h"
#include "foundation/util/numbers.h"

namespace garrison {
namespace {

constexpr int flight_time = frames(0.25);

} // namespace

FightBullet::FightBullet(const Shot& shot, const Sprite& sprite)
    : BattleActor(shot.shooter.position() + shot.muzzle, sprite), shooter(shot.shooter), target(shot.target),
      muzzle(shot.muzzle), my_force(shot.force) {
    depth = field_layer::bullets;
    flight = {position(), target->impact_point(position()), flight_time, EasingCurve::cubic_out};
    angle = angle_between(flight.to, flight.from);
}

void FightBullet::on_battle_step() {
    // A Ref tests false once its actor is gone; that end point then keeps its last value and the
    // bullet flies on.
    if (shooter) flight.from = shooter->position() + muzzle;
    if (target) flight.to = target->impact_point(flight.from);
    const bool arrived = flight.step();
    const Vec2 last = position();
    move_to(flight.value());
    angle = angle_between(position(), last);
    if (!arrived) return;
    // With no target left to hit, it vanishes without showing an impact.
    if (!target) return destroy();
    burst();
    target->take_hit(my_force);
}

void FightBullet::burst() {
    show_impact(rng().real(0.8, 1.2));
    destroy();
}

void FightBullet::show_impact(double size) const { explode(position(), size); }

FightBulletPlayer::FightBulletPlayer(const Shot& shot) : FightBullet(shot, sprite::fight_bullet_player) {}

FightBulletAlien::FightBulletAlien(const Shot& shot) : FightBullet(shot, sprite::fight_bullet_alien) {}

FightBulletSpecial::FightBulletSpecial(const Shot& shot) : FightBullet(shot, sprite::fight_bullet_special) {
    create<FightExplosion>(position(), sprite::booster_shoot_impact, 1, 1);
}

void FightBulletSpecial::show_impact(double size) const {
    // Runs at half the frame speed of the muzzle flash made in the constructor, with the random
    // size from burst().
    create<FightExplosion>(position(), sprite::booster_shoot_impact, size, 0.5);
}

void create_bullet_to(BulletKind kind, const Shot& shot) {
    switch (kind) {
    case BulletKind::player: create<FightBulletPlayer>(shot); break;
    case BulletKind::alien: create<FightBulletAlien>(shot); break;
    case BulletKind::special: create<FightBulletSpecial>(shot); break;
    }
}

} // namespace garrison
