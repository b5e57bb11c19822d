/*
 * Carries the player through the tutorial one stored step at a time. change_to saves a step,
 * removes the old guides and starts the setting_up alarm; set_up then copies the stored step to
 * the globals and tries to place its guide, again and again until that succeeds. While resuming is
 * set, set_up first corrects the stored step against the bunker, and calls to advance are dropped.
 * on_step goes back to resuming when the popup and the step do not match.
 */
#include "progression/tutorial/tutorial_handler.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/globals.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/io.h"
#include "foundation/screens/screen.h"
#include "progression/tutorial/tutorial_recovery.h"
#include "progression/tutorial/tutorial_request.h"
#include "progression/tutorial/tutorial_steps.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr const char* step_key = "tutorial_step";
constexpr int log_interval = frames(0.25);

int number_of(TutorialStep step) { return static_cast<int>(step); }

TutorialStep step_numbered(int number) {
    return static_cast<TutorialStep>(
        std::clamp(number, number_of(TutorialStep::welcome), number_of(TutorialStep::finish)));
}

TutorialStep stored_step() { return step_numbered(io_int(Section::user, step_key)); }

/// The offer to hurry is the tutorial's only popup. It is still sliding out when the harvest begins.
bool popup_fits(TutorialStep step) {
    // At confirm_hurry a missing popup is the misfit, at the other steps an open one; harvest
    // accepts both.
    return step == TutorialStep::harvest || popup_open() == (step == TutorialStep::confirm_hurry);
}

} // namespace

TutorialHandler::TutorialHandler() {
    persistent = true;
    globals().tutorial = true;
    globals().tutorial_step = stored_step();
    setting_up.start();
    if (platform().log.enabled()) logging.start();
}

void TutorialHandler::advance(int skipped_steps) {
    // The count starts from the step last set up, not from the stored one: at step 5 with one
    // skipped, step 7 is stored.
    if (!resuming) change_to(step_numbered(number_of(globals().tutorial_step) + 1 + skipped_steps));
}

void TutorialHandler::interrupt() {
    // The battle's step is stored unchanged, only to have its guides removed and set up again once
    // the fight runs on.
    if (current_screen() == Screen::fight) return change_to(stored_step());
    rewind();
}

void TutorialHandler::rewind() {
    resuming = true;
    change_to(rewind_from(stored_step()));
}

void TutorialHandler::change_to(TutorialStep step) {
    io_set(Section::user, step_key, number_of(step));
    save();
    globals().tutorial_step_enabled = false;
    tutorial_remove_guides();
    setting_up.start();
}

void TutorialHandler::on_step() {
    // A control moves the tutorial on even when its action was refused, as for want of coins.
    if (!resuming && globals().initialized_bunker && !popup_fits(stored_step())) rewind();
}

void TutorialHandler::set_up() {
    if (resuming) {
        if (!globals().initialized_bunker || popup_open() || Runtime::current().screen_change_requested()) {
            return setting_up.start();
        }
        // change_to also restarts the alarm, so the corrected step is set up by the next call,
        // with resuming already cleared.
        change_to(resume_at(rewind_from(stored_step())));
        resuming = false;
        return;
    }
    // The step's text is picked by the global step, so that is brought up to date before
    // set_up_step runs.
    const TutorialStep step = globals().tutorial_step = stored_step();
    if (step == TutorialStep::finish) return finish();
    // Each attempt is logged, also one that waits for its screen or its controls.
    const bool performed = set_up_step(step);
    _log("tutorial_step = ", number_of(step), " -> ", globals().tutorial_step_enabled);
    if (!performed) setting_up.start();
}

void TutorialHandler::finish() {
    io_set(Section::user, "tutorial_played", 1);
    globals().tutorial = globals().tutorial_inbetween = globals().tutorial_step_enabled = false;
    save();
    _log("tutorial: finished");
    destroy();
}

/// Lets a script outside the game follow the hand.
void TutorialHandler::log_request() {
    if (const std::optional<TutorialRequest> request = tutorial_request()) {
        _log("tutorial: step ", number_of(globals().tutorial_step), " asks ", std::lround(request->press.x), " ",
             std::lround(request->press.y), " to ", std::lround(request->release.x), " ",
             std::lround(request->release.y));
    }
    logging.start(log_interval);
}

} // namespace garrison
