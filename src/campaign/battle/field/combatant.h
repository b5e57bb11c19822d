#pragma once

#include "campaign/battle/battle_actor.h"
#include "campaign/battle/fight_party.h"

#include <algorithm>

namespace garrison {

class Battle;

/// What can be shot at: a unit or a bunker.
class Combatant : public BattleActor {
public:
    double health() const { return my_health; }
    double health_max() const { return my_health_max; }

    /// Regains a share of its full health, up to that.
    void heal(double share) { my_health = std::min(my_health + my_health_max * share, my_health_max); }
    /// Loses that much health, unless a booster shields it.
    virtual void take_hit(double force) = 0;
    /// Where a shot from `source` strikes it.
    virtual Vec2 impact_point(Vec2 /*source*/) const { return position(); }

    const FightParty my_party;

protected:
    Combatant(Vec2 position, const Sprite& sprite, Battle& battle, FightParty party, double health);

    Ref<Battle> battle;
    double my_health;
    const double my_health_max;
};

} // namespace garrison
