#pragma once

#include "campaign/battle/battle.h"
#include "foundation/ports/battle_port.h"
#include "foundation/widgets/assembly.h"

namespace garrison {

/// The battle screen. Builds the battle, or takes back the one that waited behind the shop, and lays the controls
/// over it. They are its parts and follow the view.
class InitFight final : public Assembly {
public:
    InitFight();

private:
    void on_step() override;
    void on_end_step() override;
    void on_screen_end() override;

    void attach_top_bar();
    void attach_bottom_bar();

    Ref<Battle> battle;
    Countdown grade_hint_delay{2};
};

/// Pauses with the pause menu, and resumes.
class FightPause final : public BattlePort {
public:
    void fight_pause(bool pause) override;
};

} // namespace garrison
