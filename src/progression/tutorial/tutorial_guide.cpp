/*
 * Runs the tutorial's speaker and ties the step's control to him through `tutorial_step_enabled`.
 * The control is closed on construction, opened when he begins speaking and closed again in other
 * phases. Once he has left, both tutorial triggers run.
 */
#include "progression/tutorial/tutorial_guide.h"

#include "engine/runtime.h"
#include "foundation/globals.h"
#include "foundation/ports/tutorial_port.h"

namespace garrison {
namespace {

constexpr SpeakerStyle guide_style{.bubble_rate = 0.15, .bubble_lift = 140, .veiled = false};

} // namespace

TutorialGuide::TutorialGuide(Side side, double display_y, std::string title, std::string text, Callback on_close)
    : Speaker(side, display_y + view_top(), std::move(text), guide_style), speech_title(std::move(title)),
      display_y(display_y), attached_close(std::move(on_close)) {
    tap_to_continue = false;
    open_control(false);
}

void TutorialGuide::open_control(bool open) {
    // That step waits for the end of the construction instead.
    if (globals().tutorial_step != TutorialStep::select_officer) globals().tutorial_step_enabled = open;
}

void TutorialGuide::on_phase_step(Phase phase) {
    if (phase != Phase::speaking) open_control(false);
}

void TutorialGuide::on_left() {
    tutorial_trigger();
    tutorial_trigger_in_between();
}

// Added anew each step to follow scrolling: a `display_y` of 500 with the view's top at 300 gives
// 800.
void TutorialGuide::on_end_step() { y = display_y + view_top(); }

TutorialGuide& tutorial_guide(Side side, double display_y, std::string title, std::string text, Callback on_close) {
    // Destroying a guide calls its `on_close`, so that callback also runs when he is merely
    // replaced.
    destroy_all<TutorialGuide>();
    return create<TutorialGuide>(side, display_y, std::move(title), std::move(text), std::move(on_close));
}

} // namespace garrison
