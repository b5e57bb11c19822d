#pragma once

#include "campaign/battle/field/entity.h"

namespace garrison {

/// A crawling, flying or swimming alien.
class EntAlien final : public Entity {
public:
    EntAlien(const UnitOrder& order, Battle& battle);

private:
    void on_battle_step() override;

    void shoot(Combatant& target) override;
    void attack_bunker(Combatant& bunker) override;
    void report_death() override;

    int gait; ///< Counts the frames of its limbs' motion.
};

} // namespace garrison
