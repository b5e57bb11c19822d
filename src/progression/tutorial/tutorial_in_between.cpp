/*
 * Runs a short introduction to rockets as a small state machine. on_step starts it when
 * rocket_intro_is_due, then calls set_up until the current step has been placed; advance moves to
 * a later step and clears performed_step so that this is placed in turn. While it runs it holds
 * the global tutorial flags, which stop gives back.
 */
#include "progression/tutorial/tutorial_in_between.h"

#include "campaign/mission/mission_unit_tab.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/io.h"
#include "foundation/screens/screen.h"
#include "foundation/text/lang.h"
#include "progression/tutorial/tutorial_guide.h"
#include "progression/tutorial/tutorial_hand.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr const char* wanted_key = "tutorial_show_intro_rocket";
constexpr const char* shown_key = "tutorial_intro_rocket";

bool rocket_intro_is_due() {
    // Waiting for globals().tutorial to clear keeps this from starting during the main tutorial,
    // which uses the same flag.
    return current_screen() == Screen::troops && globals().has_left_bunker && !globals().tutorial && !popup_open() &&
           io_flag(Section::user, wanted_key) && !io_flag(Section::user, shown_key);
}

bool point_at_rocket_tab() {
    auto* tab = first<MissionUnitTab>([](const MissionUnitTab& other) { return other.type == UnitType::rocket; });
    if (!tab) return false;
    point_at(*tab, pointing::up);
    globals().tutorial_step_enabled = true;
    return true;
}

} // namespace

TutorialInBetween::TutorialInBetween() { persistent = true; }

void TutorialInBetween::advance(int skipped_steps) {
    if (tutorial_step == Step::none) return;
    // A skip past the end is cut to finish, so that the saved flags are still written: explain
    // with two skipped gives 5, which becomes 3.
    tutorial_step = std::min(static_cast<Step>(static_cast<int>(tutorial_step) + 1 + skipped_steps), Step::finish);
    performed_step = false;
    tutorial_remove_guides();
}

void TutorialInBetween::on_step() {
    if (tutorial_step == Step::none && rocket_intro_is_due()) {
        globals().tutorial = globals().tutorial_inbetween = true;
        tutorial_step = Step::open_tab;
        performed_step = false;
    }
    if (!performed_step) performed_step = set_up();
}

bool TutorialInBetween::set_up() {
    switch (tutorial_step) {
    case Step::none: break;
    case Step::open_tab: return point_at_rocket_tab();
    case Step::explain:
        tutorial_guide(Side::right, screen_height - 2 * padding, "", lang("tut_intro_rocket_2")).tap_to_continue = true;
        break;
    case Step::finish:
        io_set(Section::user, wanted_key, 0);
        io_set(Section::user, shown_key, 1);
        stop();
        break;
    }
    return true;
}

void TutorialInBetween::stop() {
    // Without this return, leaving a screen during the main tutorial would clear that tutorial's
    // flags.
    if (tutorial_step == Step::none) return;
    tutorial_step = Step::none;
    globals().tutorial = globals().tutorial_inbetween = globals().tutorial_step_enabled = false;
}

} // namespace garrison
