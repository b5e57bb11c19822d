#pragma once

#include "campaign/battle/battle_actor.h"
#include "foundation/vocabulary/boosters.h"

namespace garrison {

/// Runs the battle's boosters: at most one of each kind at a time.
class FightBoosterHandler final : public BattleActor {
public:
    FightBoosterHandler();

    /// Starts it and takes it out of the stock, unless there is none or its kind already runs.
    bool booster_activate(BoosterId id);

    bool is_active(BoosterKind kind) const { return active_boosters[kind].running(); }
    /// Falls from 1 to 0 while the kind runs; for the repair, with each of its ticks.
    double share_left(BoosterKind kind) const;
    /// How strongly the kind's effect shows: 1 while it runs, then fading to 0.
    double presence(BoosterKind kind) const { return fades[kind]; }

    bool shield_units_active() const { return is_active(BoosterKind::shield_units); }
    bool shield_bunker_active() const { return is_active(BoosterKind::shield_bunker); }
    double factor_shoot() const { return is_active(BoosterKind::shoot) ? 1.1 : 1; }
    double factor_speed() const { return is_active(BoosterKind::speed) ? 1.15 : 1; }
    int spawn_add() const { return is_active(BoosterKind::spawn) ? 2 : 0; }

    /// The grade that each kind's button starts.
    EnumMap<BoosterKind, std::optional<BoosterId>> current_booster_id{};

private:
    void on_step() override;
    void on_battle_step() override;

    void repair() const;

    EnumMap<BoosterKind, Countdown> active_boosters{};
    EnumMap<BoosterKind, double> fades{};
};

void stop_booster_sounds();

} // namespace garrison
