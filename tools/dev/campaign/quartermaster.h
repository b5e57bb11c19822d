#pragma once

#include "dev/campaign/journal.h"

#include <functional>
#include <vector>

namespace garrison {

class BunkerLevel;
class Session;
class Strategy;
struct JobOffer;

/// Collects what is ready and spends the coins. Half of all income is put aside for the next investment, and the
/// factories get the rest.
class Quartermaster {
public:
    Quartermaster(Session& session, const Strategy& strategy, Journal& journal)
        : session(session), strategy(strategy), journal(journal) {}

    /// Takes the rent and the finished jobs, and sells the units that are of no more use.
    void collect();
    /// Buys floors, storage, research and saboteurs, the longest wanted first.
    void invest();
    void start_production();
    /// Hires second teachers, and after that buys a booster when it has none and plenty is left.
    void spend_premium();
    /// Whether an investment or a factory was left waiting for coins.
    bool is_short_of_coins() const { return factory_waits || !wishes().empty(); }

private:
    struct Wish {
        int since_level; ///< 0 for what the next mission cannot do without.
        Expense expense;
        Price price;
        std::function<bool()> buy;
    };

    std::vector<Wish> wishes() const;
    void add_floor_wishes(std::vector<Wish>& list) const;
    void add_job_wishes(std::vector<Wish>& list) const;
    bool is_due(const BunkerLevel& floor, const JobOffer& offer) const;
    void sell_surplus();
    void book(Expense expense, Price price);

    Session& session;
    const Strategy& strategy;
    Journal& journal;
    int savings = 0;
    int income_seen = 0;
    bool factory_waits = false;
};

} // namespace garrison
