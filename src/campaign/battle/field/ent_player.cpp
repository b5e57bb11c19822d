/*
 * Gives the shared unit behaviour its player side, where the boosters come in. They are asked at
 * the moment of each hit, shot and stride, so a booster that starts or ends takes effect on units
 * already in the field. Drawing goes from the bottom up: speed trail, body, then the rotor of a
 * fighter.
 */
#include "campaign/battle/field/ent_player.h"

#include "art/battle.h"
#include "campaign/battle/battle.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/boosters/unit_overlays.h"
#include "campaign/battle/field/fight_bullet.h"
#include "campaign/battle/fight_stats.h"
#include "engine/random.h"

namespace garrison {
namespace {

constexpr EnumMap<UnitType, const Sprite*> pictures{&sprite::fight_player_tank, &sprite::fight_player_fighter,
                                                    &sprite::fight_player_ship};
constexpr int first_rotor_frame = 3;
constexpr double usual_rotor_speed = 8;
constexpr double muzzle_distance = 37;
constexpr double flash_fading = 0.05;
constexpr double faintest_flash = 0.05;

} // namespace

EntPlayer::EntPlayer(const UnitOrder& order, Battle& battle)
    : Entity(order, *pictures[type_of(order.name)], battle, FightParty::player), rotor_angle(rng().real(0, 360)),
      rotor_speed(usual_rotor_speed * rng().real(0.9, 1.1)) {}

// Under the shield the hit costs no health and lights the flash instead, which the shield overlay
// reads through `hit_flash()`.
void EntPlayer::take_hit(double force) {
    if (battle->boosters().shield_units_active()) {
        hit_alpha = 1;
    } else {
        Entity::take_hit(force);
    }
}

void EntPlayer::on_step() {
    Entity::on_step();
    rotor_angle += rotor_speed;
    // The speed is at most 8.8 degrees a step, so taking off one full turn is enough.
    if (rotor_angle >= 360) rotor_angle -= 360;
}

void EntPlayer::on_battle_step() {
    Entity::on_battle_step();
    approach(hit_alpha, 0, flash_fading, faintest_flash);
}

void EntPlayer::on_draw(Canvas& canvas) const {
    if (is_walking()) fight_render_booster_speed(canvas, *this, battle->boosters());
    Look body = look();
    canvas.sprite(*art, position(), body);
    if (type() != UnitType::fighter) return;
    // The first three frames are the bodies by grade and the rotors follow in the same order:
    // grade 2 has body frame 1 and rotor frame 4. The rotor's own turning is added to the angle of
    // the body.
    body.frame += first_rotor_frame;
    body.angle += rotor_angle;
    canvas.sprite(*art, position(), body);
}

void EntPlayer::shoot(Combatant& target) {
    const FightBoosterHandler& boosters = battle->boosters();
    // The shoot booster changes the kind of bullet as well as its force, which is 1.1 times the
    // usual.
    const BulletKind kind = boosters.is_active(BoosterKind::shoot) ? BulletKind::special : BulletKind::player;
    create_bullet_to(kind,
                     {*this, target, my_damage_force * boosters.factor_shoot(), polar(muzzle_distance, angle + 90)});
    fight_play_sound(sound_for(type(), FightSoundId::shoot_tank));
}

double EntPlayer::speed_factor() const { return battle->boosters().factor_speed(); }

void EntPlayer::report_death() {
    stats_add(units_lost[type()]);
    if (globals().game_running) fight_play_sound(sound_for(type(), FightSoundId::die_tank));
}

} // namespace garrison
