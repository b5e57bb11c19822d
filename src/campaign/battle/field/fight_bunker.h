#pragma once

#include "campaign/battle/field/combatant.h"

namespace garrison {

/// A party's end of the field. When its health is gone the battle ends, it bursts, and the result screen follows.
class FightBunker final : public Combatant {
public:
    FightBunker(Battle& battle, FightParty party, double health);

    /// Whether a shot that carries as far as this y strikes it.
    bool is_reached_at(double shot_y) const;
    void take_hit(double force) override;
    Vec2 impact_point(Vec2 source) const override;

    /// Starts the chain of explosions, once.
    void fight_bunker_explode();

private:
    void on_battle_step() override;
    void on_key(Key key) override;

    void next_explosion();
    void announce_result();

    bool exploding = false;
    int explosions = 24; ///< Still to come.
    Alarm chain{this, &FightBunker::next_explosion};
    Alarm ending{this, &FightBunker::announce_result};
};

} // namespace garrison
