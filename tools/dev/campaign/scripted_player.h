#pragma once

#include "dev/campaign/academy.h"
#include "dev/campaign/journal.h"
#include "dev/campaign/quartermaster.h"
#include "dev/campaign/session.h"
#include "dev/campaign/staffing.h"
#include "dev/campaign/strategy.h"

namespace garrison {

/// Plays a new game: the first half hour through, then four visits of ten minutes a day. It calls the actions behind
/// the buttons, so it pays every price and waits every timer, and it books the time that the taps would take.
class ScriptedPlayer {
public:
    ScriptedPlayer(HeadlessGame& game, const CampaignOptions& options) : options(options), session(game) {}

    /// False when it got stuck short of its goal.
    bool play();

    Journal journal;

private:
    void play_opening();
    void play_visit();
    void tend_bunker();
    void fight(const BattleOrders& orders);
    void suffer_mishap();
    bool has_reached_goal() const;

    const CampaignOptions& options;
    Session session;
    Strategy strategy{options};
    Academy academy{session, strategy, journal};
    Staffing staffing{session, strategy, academy};
    Quartermaster quartermaster{session, strategy, journal};
    std::size_t mishaps_suffered = 0;
};

} // namespace garrison
