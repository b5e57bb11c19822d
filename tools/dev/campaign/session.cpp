/*
 * Keeps a budget of playing time beside the game's clock: taps only add to a debt, which counts
 * against the visit at once, and wait() pays it off by moving the clock. The helpers that clear
 * panels and change screens make one move at a time, look at the screen afresh before each, and
 * throw when too many moves have brought no result.
 */
#include "dev/campaign/session.h"

#include "app/os_observer.h"
#include "dev/hand_follower.h"
#include "dev/headless_game.h"
#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/modals/modal_panel.h"
#include "foundation/saves/io.h"
#include "foundation/text/strings.h"

#include <algorithm>
#include <stdexcept>

namespace garrison {
namespace {

constexpr double seconds_per_tap = 0.7;
constexpr double closing_seconds = 45;
constexpr int patience = frames(60);
/// The open bunker consumes supplies once for each jump of the clock, so a longer jump would be a free meal.
constexpr double longest_jump = 10;
constexpr Vec2 empty_corner{1, 1};

bool bunker_is_ready() {
    return current_screen() == Screen::bunker && globals().initialized_bunker &&
           !io_flag(Section::general, "show_level_up");
}

[[noreturn]] void give_up(std::string_view what) {
    throw std::runtime_error(
        string_append("the player waited in vain for ", what, " on the screen ", current_screen()));
}

} // namespace

// Drops any debt left from the last visit and starts the idle record afresh.
void Session::begin_visit(double seconds) {
    visit_end = now().plus_seconds(seconds);
    owed_seconds = idle = longest_idle = 0;
}

bool Session::closing() const { return seconds_left() < closing_seconds; }

void Session::spend_taps(int taps) {
    owed_seconds += taps * seconds_per_tap;
    idle = 0;
}

// A round passes eleven seconds, ten in one jump and one in frames, and pays off as much debt.
// Forty taps book 28 seconds: two rounds leave 6, which stay owed until the next call. When less
// than a round is owed the remainder counts as idle, so 4 owed seconds add 7.
void Session::wait() {
    constexpr double round = longest_jump + 1;
    do {
        game.skip(longest_jump);
        game.frames(frames(1));
        idle += std::max(0.0, round - owed_seconds);
        owed_seconds = std::max(0.0, owed_seconds - round);
    } while (owed_seconds >= round);
    longest_idle = std::max(longest_idle, idle);
}

void Session::await(std::string_view what, const std::function<bool()>& condition) {
    if (!game.run_until(condition, patience)) give_up(what);
}

void Session::await(Screen screen) {
    await(spelling(screen), [screen] { return current_screen() == screen; });
}

void Session::dismiss_panels() {
    for (int move = 0; popup_open() || globals().tutorial; ++move) {
        if (move > patience) give_up("a panel to close");
        if (auto* panel = first<ModalPanel>()) {
            // A panel that is still moving is left alone, and the frames below bring it to rest.
            if (panel->at_rest()) panel->close();
            game.frames();
        } else if (popup_open()) {
            game.tap(empty_corner);
        } else {
            follow_hand(game);
        }
    }
}

void Session::return_to_bunker() {
    for (int move = 0; !bunker_is_ready() || popup_open(); ++move) {
        if (move > patience) give_up("the bunker");
        const Screen screen = current_screen();
        const auto* sign = first<OsObserver>();
        if (sign && sign->visible) {
            game.tap(*sign);
        } else if (screen == Screen::level_up || screen == Screen::map) {
            // The key press below takes no time of its own, so the taps of a person are booked
            // here.
            spend_taps(screen == Screen::level_up ? 6 : 1);
            game.key(Key::back);
        } else if (popup_open()) {
            dismiss_panels();
        } else {
            game.frames();
        }
    }
}

} // namespace garrison
