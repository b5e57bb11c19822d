#pragma once

#include "officers/officer_kind.h"

#include <vector>

namespace garrison {

class Academy;
class BunkerLevel;
class BunkerOfficer;
class Session;
class Strategy;

/// Houses the newcomers and brings officers to the work slots that the strategy wants.
class Staffing {
public:
    Staffing(Session& session, const Strategy& strategy, const Academy& academy)
        : session(session), strategy(strategy), academy(academy) {}

    /// Fills the free seats as far as there are officers, and sends graduates without one home.
    void fill_seats();
    /// Gives the officer in the lobby a bed, or makes way for one who is needed more.
    void receive_newcomer();

private:
    struct Seat;

    /// The first seat of every wanted slot, then the second ones.
    std::vector<Seat> seats_of(OfficerArea area) const;
    void fill_seats(OfficerArea area);
    BunkerOfficer* best_candidate(OfficerArea area, const Seat& seat, const std::vector<Seat>& wanted) const;
    /// How many more officers of an area there are than it cannot do without.
    int surplus(OfficerArea area) const;
    bool free_a_bed();

    Session& session;
    const Strategy& strategy;
    const Academy& academy;
};

} // namespace garrison
