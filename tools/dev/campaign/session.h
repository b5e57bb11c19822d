#pragma once

#include "engine/date_time.h"
#include "foundation/screens/screen.h"

#include <functional>
#include <string_view>

namespace garrison {

class HeadlessGame;

/// The scripted player's time at the game: the length of a visit, what taps cost of it, and the way past whatever
/// interrupts. Whatever runs frames may rebuild the screen, so no pointer to an actor outlasts such a call.
class Session {
public:
    explicit Session(HeadlessGame& game) : game(game) {}

    void begin_visit(double seconds);
    double seconds_left() const { return seconds_between(now(), visit_end) - owed_seconds; }
    /// It is time to set up what is to run during the absence.
    bool closing() const;

    /// Books the time that a person takes for an action. The next `wait` lets it pass.
    void spend_taps(int taps);
    /// Lets the booked time pass, and at least one round of the bunker's supply clock.
    void wait();
    double longest_idle_seconds() const { return longest_idle; }

    /// Throws when the game does not get there.
    void await(std::string_view what, const std::function<bool()>& condition);
    void await(Screen screen);
    /// Reads hints and follows introductions until none is left.
    void dismiss_panels();
    /// Gets to the floors from any screen outside a battle, through the level-up screen if one is due.
    void return_to_bunker();

    HeadlessGame& game;

private:
    DateTime visit_end;
    double owed_seconds = 0;
    double idle = 0;
    double longest_idle = 0;
};

} // namespace garrison
