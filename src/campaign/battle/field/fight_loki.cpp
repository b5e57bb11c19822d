/*
 * Sets both balances once from the mission number, then pays income on battle steps. The balances
 * live in the globals, so creating this actor overwrites what an earlier battle left there.
 */
#include "campaign/battle/field/fight_loki.h"

#include "engine/log.h"
#include "foundation/util/numbers.h"

namespace garrison {
namespace {

constexpr double first_mission_loki = 50;
constexpr double start_growth = 0.4;
constexpr double income_per_second = 5;
constexpr double sabotaged_income = 4.5;

bool tutorial_allows_income() {
    const TutorialStep step = globals().tutorial_step;
    return !globals().tutorial || (step >= TutorialStep::learn_battle_currency && step <= TutorialStep::win_battle);
}

} // namespace

FightLoki::FightLoki(int mission_id) {
    visible = false;
    // Mission 1 starts with 50. Mission 32 starts with 200, because 32 to the power 0.4 is 4.
    const double start = round_ext(first_mission_loki * std::pow(mission_id, start_growth), -1);
    _log("FightLoki: mission ", mission_id, " starts with ", start);
    for (const FightParty party : every<FightParty>) loki_of(party) = start;
}

void FightLoki::on_battle_step() {
    // The tutorial is asked first, so the countdown stands still while income is withheld.
    if (!tutorial_allows_income() || !income.step()) return;
    loki_of(FightParty::player) += income_per_second;
    loki_of(FightParty::alien) += globals().agent_loki ? sabotaged_income : income_per_second;
    income.start(frames(1));
}

} // namespace garrison
