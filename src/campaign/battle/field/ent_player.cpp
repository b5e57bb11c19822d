#include "campaign/battle/field/ent_player.h"

#include "art/battle.h"
#include "campaign/battle/battle.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/boosters/unit_overlays.h"
#include "campaign/battle/field/fight_bullet.h"
#include "engine/random.h"
#include "foundation/saves/statistics.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

constexpr EnumMap<UnitType, const Sprite*> pictures{&sprite::fight_player_tank, &sprite::fight_player_fighter,
                                                    &sprite::fight_player_ship};
constexpr int first_rotor_frame = 3;
constexpr double usual_rotor_speed = 8;
constexpr double muzzle_distance = 37;

} // namespace

EntPlayer::EntPlayer(const UnitOrder& order, Battle& battle)
    : Entity(order, *pictures[type_of(order.name)], battle, FightParty::player), rotor_angle(rng().real(0, 360)),
      rotor_speed(usual_rotor_speed * rng().real(0.9, 1.1)) {}

void EntPlayer::take_hit(double force) {
    if (battle->boosters().is_active(BoosterKind::shield_units)) {
        hit_alpha = 1;
    } else {
        Entity::take_hit(force);
    }
}

void EntPlayer::on_step() {
    Entity::on_step();
    rotor_angle += rotor_speed;
    if (rotor_angle >= 360) rotor_angle -= 360;
}

void EntPlayer::on_battle_step() {
    Entity::on_battle_step();
    approach(hit_alpha, 0, 0.05, 0.05);
}

void EntPlayer::on_draw(Canvas& canvas) const {
    if (is_walking()) fight_render_booster_speed(canvas, *this, battle->boosters());
    Look body = look();
    canvas.sprite(*art, position(), body);
    if (type() != UnitType::fighter) return;
    body.frame += first_rotor_frame;
    body.angle += rotor_angle;
    canvas.sprite(*art, position(), body);
}

void EntPlayer::shoot(Combatant& target) {
    const FightBoosterHandler& boosters = battle->boosters();
    const BulletKind kind = boosters.is_active(BoosterKind::shoot) ? BulletKind::special : BulletKind::player;
    create<FightBullet>(kind, *this, polar(muzzle_distance, angle + 90), target,
                        my_damage_force * boosters.factor_shoot());
    fight_play_sound(sound_for(type(), FightSoundId::shoot_tank));
}

double EntPlayer::speed_factor() const { return battle->boosters().factor_speed(); }

void EntPlayer::report_death() {
    stats_add(string_append("fight_a_", type()));
    if (globals().game_running) fight_play_sound(sound_for(type(), FightSoundId::die_tank));
}

} // namespace garrison
