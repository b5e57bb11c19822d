/*
 * Gives the shared unit behaviour its alien side: the motion of the limbs, the shot, the attack on
 * the bunker and what a death counts for. The base class decides when to walk, shoot and die, and
 * calls the overrides here.
 */
#include "campaign/battle/field/ent_alien.h"

#include "art/battle.h"
#include "campaign/battle/battle.h"
#include "campaign/battle/field/fight_bullet.h"
#include "campaign/battle/fight_stats.h"
#include "engine/random.h"
#include "foundation/ports/progress_port.h"

namespace garrison {
namespace {

constexpr EnumMap<UnitType, const Sprite*> pictures{&sprite::fight_alien_tank, &sprite::fight_alien_fighter,
                                                    &sprite::fight_alien_ship};
/// The pictures hold each grade at rest, then with its limbs swung one way, then the other.
constexpr std::array poses{0, 1, 0, 2};
constexpr int pose_length = 6;
constexpr int gait_length = pose_length * poses.size();
constexpr double sabotaged_damage = 0.75;

} // namespace

// A random start in the cycle keeps aliens of one wave from moving their limbs in step.
EntAlien::EntAlien(const UnitOrder& order, Battle& battle)
    : Entity(order, *pictures[type_of(order.name)], battle, FightParty::alien), gait(rng().whole(0, gait_length - 1)) {}

void EntAlien::on_battle_step() {
    Entity::on_battle_step();
    // A tank alien that stands still keeps its last pose; the other types go on moving.
    if (type() == UnitType::tank && !is_walking()) return;
    gait = (gait + (type() == UnitType::fighter ? 2 : 1)) % gait_length;
    // Each pose lasts 6 counts, so gait 8 is in the second pose. The pictures lie in blocks of one
    // pose with all grades, so a pose skips whole blocks and the grade picks within one.
    frame = grade_of(my_id) - 1 + grade_count * poses[static_cast<std::size_t>(gait / pose_length)];
}

void EntAlien::shoot(Combatant& target) {
    const double force = my_damage_force * (globals().agent_strength ? sabotaged_damage : 1);
    create_bullet_to(BulletKind::alien, {*this, target, force});
    fight_play_sound(FightSoundId::shoot_alien);
}

void EntAlien::attack_bunker(Combatant& bunker) {
    // When the hint is shown the alien does not fire. Its cooldown is not started either, so it
    // tries again on its next turn.
    if (!battle->show_rockets_hint(*this)) fire_at(bunker);
}

void EntAlien::report_death() {
    achievement_add(AchievementType::destroy_units);
    quest_add_amount(QuestCommand::destroyunits, "aliens");
    stats_add(aliens_destroyed[type()]);
    if (globals().game_running) fight_play_sound(sound_for(type(), FightSoundId::die_tank_alien));
}

} // namespace garrison
