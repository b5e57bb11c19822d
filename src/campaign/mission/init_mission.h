#pragma once

#include "campaign/mission/mission_plan.h"
#include "campaign/mission/saboteurs.h"
#include "foundation/widgets/init.h"

namespace garrison {

/// The mission preparation screen, where troops, rockets and saboteurs are chosen.
class InitMission final : public Init {
public:
    explicit InitMission(int mission_id);

    /// The start button's action: asks for units if none are chosen, offers the saboteurs if there are any,
    /// and otherwise launches.
    void start();
    /// Spends the plan's units and these saboteurs and goes into battle.
    void launch(const EnumMap<SaboteurKind, bool>& saboteurs);

    MissionPlan plan;

private:
    void close() override;
};

} // namespace garrison
