/*
 * Runs a modal panel from its depth at creation to the answer at its end. A click on an answer
 * leaves the callback in the panel's due and closes the panel; on_destroy releases the hold and
 * then runs due. The two functions at the end place panels below the status bar.
 */
#include "foundation/modals/modal_panel.h"

#include "art/ui.h"
#include "engine/runtime.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/widgets/layers.h"

#include <algorithm>
#include <utility>

namespace garrison {
namespace {

constexpr int tick_frame = 1;
constexpr int cross_frame = 2;
constexpr int green_frame = 3;
constexpr int red_frame = 4;

/// Keeps a panel's parts behind a panel that opens over it.
constexpr int layers_per_panel = 10;

bool is_tutorial_question() { return globals().tutorial && globals().tutorial_step == TutorialStep::confirm_hurry; }

} // namespace

ModalPanel::ModalPanel(Vec2 position, const Sprite& sprite) : Assembly(position, sprite) {
    // Two panels counted give layer::modal - 20, ten less than one does; the smaller depth lies in
    // front.
    depth = layer::modal - layers_per_panel * count<ModalPanel>();
}

BtnPopConfirmation& ModalPanel::add_answer(Answer answer, Vec2 position, std::function<void()> callback) {
    return attach<BtnPopConfirmation>(position, answer, *this, std::move(callback));
}

void ModalPanel::on_destroy() {
    // Released before the callback runs, so that this panel's hold does not stand in the way of
    // what the answer starts.
    release_hold();
    // The exchange empties due first, so the callback runs once even if on_destroy is reached
    // again from within it.
    if (due) std::exchange(due, {})();
}

BtnPopConfirmation::BtnPopConfirmation(Vec2 position, Answer cmd, ModalPanel& parent, std::function<void()> callback)
    : BtnPop(position, sprite::btn_confirm), cmd(cmd), parent(parent), callback(std::move(callback)) {
    const bool ok = cmd == Answer::ok;
    frame = ok ? green_frame : red_frame;
    glyph = ok ? tick_frame : cross_frame;
    my_sound = ok ? SoundId::popup_ok : SoundId::popup_abort;
}

bool BtnPopConfirmation::press_rule(bool family_allows) const {
    if (!family_allows || !parent->at_rest()) return false;
    // The confirm_hurry question takes only ok, and only once the step has opened its control; its
    // cross does nothing.
    return !is_tutorial_question() || (globals().tutorial_step_enabled && cmd == Answer::ok);
}

void BtnPopConfirmation::on_click() {
    // Any other popup in the tutorial can only be closed, as its answer might lead away from the lesson.
    if (!globals().tutorial || is_tutorial_question()) parent->due = callback;
    // By now due is filled, so the answer is in place whenever the closing reaches on_destroy.
    parent->close();
    if (is_tutorial_question()) tutorial_trigger();
}

// The middle of the space below the status bar: a bar of 100 on a screen of 1280 gives view_top()
// + 690.
double modal_y() { return view_top() + (screen_height + sprite::statusbar_bg.height) / 2; }

double popup_y_at(double y) {
    // Half of the taller background, so that either kind fits between the bar and the lower edge.
    // The clamp needs a screen at least as high as the bar and that background together.
    const double reach = std::max(sprite::popup_bg.height, sprite::hint_bg.height) / 2;
    return std::clamp(y, view_top() + sprite::statusbar_bg.height + reach, view_top() + screen_height - reach);
}

} // namespace garrison
