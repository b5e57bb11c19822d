#pragma once

#include "engine/actor.h"
#include "foundation/screens/room_transition.h"

#include <algorithm>

namespace garrison {

/// Carries out the transitions, owns the history of screens and answers the back key. Lives for the whole run.
class RoomManager final : public Actor {
public:
    RoomManager() { persistent = true; }

    void run(TransitionName name);
    /// The last one is where "back" leads.
    const std::vector<Screen>& history() const { return rooms; }
    /// Whether going back, once or more often, would reach that screen.
    bool leads_back_to(Screen screen) const { return std::find(rooms.begin(), rooms.end(), screen) != rooms.end(); }

private:
    void on_key(Key key) override;
    void on_screen_start() override;

    void go_back();
    void go_next();
    void pause();
    void ask_to_end_game();

    /// Goes to a screen from which "back" leads to `way_back`.
    void visit(Screen screen, Screen way_back);
    /// Goes to a screen with a new history.
    void start_over(Screen screen, std::initializer_list<Screen> ways_back);
    void return_to_last();

    void room_add(Screen screen) { rooms.push_back(screen); }
    void room_clear() { rooms.clear(); }
    /// Takes the last screen off the history. An empty one gives the bunker.
    Screen room_get_last();

    std::vector<Screen> rooms;
    /// Of several transitions in one frame only the last one happens, so each starts from this history.
    std::vector<Screen> rooms_on_entry;
};

} // namespace garrison
