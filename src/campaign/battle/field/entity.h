#pragma once

#include "campaign/battle/battle_tables.h"
#include "campaign/battle/field/combatant.h"
#include "foundation/motion/tween.h"
#include "foundation/sound/sound_manager.h"

namespace garrison {

/// Everything that an emitter says about a new unit.
struct UnitOrder {
    Vec2 position;
    UnitName name;
    FightingProperties properties;
    double speed = 0;
    double base_line = 0; ///< The y that it must pass before it stops to fight.
};

/// A battle unit. It walks along its lane and stands to shoot at the first enemy in range, or at the enemy's bunker.
class Entity : public Combatant {
public:
    static constexpr double my_range = 240;

    UnitType type() const { return type_of(my_id); }
    bool is_walking() const { return !stopped; }

    /// One turn of the combat loop, with the enemy that it has in range, if any.
    void act(Entity* target);
    void take_hit(double force) override;
    /// Explodes, counts as the other side's kill and pays that side its price.
    void die();

    const UnitName my_id;

protected:
    Entity(const UnitOrder& order, const Sprite& sprite, Battle& battle, FightParty party);

    void on_battle_step() override;

    /// Sends one shot on its way.
    virtual void shoot(Combatant& target) = 0;
    virtual void attack_bunker(Combatant& bunker) { fire_at(bunker); }
    virtual double speed_factor() const { return 1; }
    /// Reports its death to the counters and the sound manager.
    virtual void report_death() = 0;

    void fire_at(Combatant& target);

    const double my_damage_force;

private:
    void on_destroy() override;

    void engage(Entity& target);
    void turn_to(double new_angle);

    const double my_speed;
    const double my_loki_price;
    const double bunker_base_y;
    bool stopped = false;
    Countdown cool_down;
    Tween turn;
};

/// Makes a unit of either party and enters it in its lane.
Entity& create_entity(Battle& battle, FightParty party, const UnitOrder& order);

/// Of three sounds that follow each other in the order tank, fighter, ship, the one for this type.
constexpr FightSoundId sound_for(UnitType type, FightSoundId tank_sound) {
    return static_cast<FightSoundId>(static_cast<int>(tank_sound) + static_cast<int>(type));
}

} // namespace garrison
