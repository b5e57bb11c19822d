#pragma once

#include "campaign/battle/battle_actor.h"
#include "campaign/battle/fight_party.h"

namespace garrison {

class Battle;
class FightLane;

/// The combat loop. Each frame it lets every second unit act, and now and then the towers look for targets.
class FightEntityObserver final : public BattleActor {
public:
    explicit FightEntityObserver(Battle& battle);

private:
    void on_battle_step() override;

    void handle_units(const FightLane& lane, FightParty party) const;
    void request_movement_sounds() const;
    void aim_towers() const;

    Ref<Battle> battle;
    std::size_t counter = 0; ///< Which half of each lane acts in this frame.
    Countdown targeting{frames(0.25)};
};

} // namespace garrison
