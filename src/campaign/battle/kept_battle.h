#pragma once

#include "campaign/battle/battle.h"

namespace garrison {

/// Carries a paused battle through a visit to the shop. It ends the battle once "back" no longer leads to it.
class KeptBattle final : public Actor {
public:
    explicit KeptBattle(Battle& battle);

    /// Puts the battle on the screen that is being built, lets it run on, and goes.
    void restore();

private:
    void on_screen_start() override;
    void on_destroy() override { globals().shop_open_during_fight = false; }

    Ref<Battle> battle;
    std::vector<Ref<BattleActor>> parts;
    double scroll;
};

} // namespace garrison
