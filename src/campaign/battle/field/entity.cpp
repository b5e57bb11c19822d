/*
 * Moves a unit along its lane and lets it fight. On its turn in the combat loop `act` gets the
 * unit's target, if there is one, and decides whether to stand, shoot or walk; the battle step
 * between turns runs the cooldown, the fade-in and the turning. A unit joins its lane on creation
 * and leaves it when destroyed, so the lane's list follows the units that exist.
 */
#include "campaign/battle/field/entity.h"

#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/ent_alien.h"
#include "campaign/battle/field/ent_player.h"
#include "campaign/battle/field/fight_bunker.h"
#include "campaign/battle/field/fight_explosion.h"
#include "campaign/battle/field/fight_lane.h"
#include "campaign/battle/field/fight_loki.h"
#include "foundation/util/numbers.h"

namespace garrison {
namespace {

/// How far a unit gets in one turn of the combat loop for each point of speed.
constexpr double stride = 0.025;
constexpr int my_cool_down_time = frames(1);
constexpr int turn_length = frames(0.15);
constexpr double fade_in_speed = 0.1;

} // namespace

Entity::Entity(const UnitOrder& order, const Sprite& sprite, Battle& battle, FightParty party)
    : Combatant(order.position, sprite, battle, party, order.properties.health), my_id(order.name),
      my_damage_force(order.properties.damage), my_speed(order.speed * stride * forward_of(party)),
      my_loki_price(order.properties.loki_price), bunker_base_y(order.base_line) {
    frame = grade_of(my_id) - 1;
    depth = type() == UnitType::fighter ? field_layer::air_units : field_layer::ground_units;
    alpha = 0;
}

void Entity::on_battle_step() {
    cool_down.step();
    move_towards(alpha, 1, fade_in_speed);
    if (!turn.running()) return;
    turn.step();
    angle = turn.value();
}

void Entity::act(Entity* target) {
    const double forward = forward_of(my_party);
    if (target) {
        // Multiplying by the direction makes one test do for both parties. For a player's unit,
        // which heads towards smaller `y`, with its base line at 500: at 520 the product is -20
        // and it walks on, at 480 it is 20 and it stands.
        stopped = (y - bunker_base_y) * forward >= 0;
        engage(*target);
    } else {
        FightBunker* bunker = battle->bunker(enemy_of(my_party));
        // Without an enemy bunker the unit does not stop but keeps walking.
        stopped = bunker && bunker->is_reached_at(y + forward * my_range);
        if (stopped && !cool_down.running()) attack_bunker(*bunker);
    }
    // Only a unit that stands to fight another faces it. One still short of its base line fires on the move but
    // walks on facing ahead.
    if (!target || !stopped) turn_to(0);
    if (!stopped) y += my_speed * speed_factor();
}

void Entity::engage(Entity& target) {
    if (cool_down.running()) return;
    turn_to(angle_between(position(), target.position()));
    fire_at(target);
}

void Entity::fire_at(Combatant& target) {
    shoot(target);
    cool_down.start(my_cool_down_time);
}

void Entity::turn_to(double new_angle) {
    // An equal angle alone is not enough, as a running turn may just be passing through it. A new
    // turn starts from the present angle, so replacing one midway causes no jump.
    if (angle == new_angle && !turn.running()) return;
    turn = {.from = angle, .to = new_angle, .length = turn_length, .curve = EasingCurve::sine_in};
}

void Entity::take_hit(double force) {
    my_health -= force;
    if (my_health <= 0) die();
}

void Entity::die() {
    // Several shots can strike in the same frame. Without this check the enemy would be paid and
    // the death counted once for each.
    if (!alive()) return;
    // The reward goes to the other party, whatever dealt the last blow.
    loki_of(enemy_of(my_party)) += my_loki_price;
    report_death();
    explode(position(), rng().real(1, 1.25));
    destroy();
}

void Entity::on_destroy() {
    // The reference can be empty by now, and then there is no lane to leave.
    if (battle) battle->lane(type()).remove(*this);
}

Entity& create_entity(Battle& battle, FightParty party, const UnitOrder& order) {
    // The cast gives both branches the common type `Entity&`, which the two unrelated unit classes
    // would not have by themselves.
    Entity& unit = party == FightParty::player ? static_cast<Entity&>(create<EntPlayer>(order, battle))
                                               : create<EntAlien>(order, battle);
    battle.lane(unit.type()).add(unit);
    return unit;
}

} // namespace garrison
