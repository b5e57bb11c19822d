/*
 * Sets up what units and bunkers have in common, with the health starting at its maximum.
 */
#include "campaign/battle/field/combatant.h"

#include "campaign/battle/battle.h"

namespace garrison {

Combatant::Combatant(Vec2 position, const Sprite& sprite, Battle& battle, FightParty party, double health)
    : BattleActor(position, sprite), my_party(party), battle(battle), my_health(health), my_health_max(health) {}

} // namespace garrison
