#pragma once

namespace garrison {

class BunkerOfficer;
class Journal;
class Session;
class Strategy;

/// Keeps the factories' crews up with the research, and trains one officer as far as a quest asks.
class Academy {
public:
    Academy(Session& session, const Strategy& strategy, Journal& journal)
        : session(session), strategy(strategy), journal(journal) {}

    /// Fetches pupils for the free places and starts their courses.
    void run();
    /// Whether the officer stands on a training floor and has more to learn there.
    bool keeps(const BunkerOfficer& officer) const;

private:
    /// The grade in which the officer is to take a course next; 0 for none.
    int lesson_for(const BunkerOfficer& officer) const;
    void start_courses();
    bool fetch_pupil();

    Session& session;
    const Strategy& strategy;
    Journal& journal;
};

/// Whether the officer stands on a training floor as a pupil.
bool is_at_academy(const BunkerOfficer& officer);

} // namespace garrison
