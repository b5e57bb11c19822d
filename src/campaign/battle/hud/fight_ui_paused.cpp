/*
 * Shows the pause menu as a sliding panel with an exit and a resume button. Resume only closes the
 * menu; the battle runs on when the panel is destroyed, which is where the pause is lifted. Exit
 * starts the transition out of the battle and does not close the menu itself.
 */
#include "campaign/battle/hud/fight_ui_paused.h"

#include "art/battle.h"
#include "art/fonts.h"
#include "foundation/layout.h"
#include "foundation/ports/battle_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr SlideStyle slide_style{
    .length = frames(0.4), .in = EasingCurve::back_in_out, .out = EasingCurve::back_in_out, .veiled = false};
constexpr Vec2 title_offset{0, -64};
constexpr Vec2 button_offset{98, 48};
constexpr int exit_frame = 1, resume_frame = 2, disabled_frame = 3;

} // namespace

FightUiPaused::FightUiPaused() : SlidingPanel(view_centre().y, sprite::fight_ui_paused, slide_style) {
    // The back key must get through, to resume.
    release_hold();
    attach<FightUiButtonPause>(position() + Vec2{-button_offset.x, button_offset.y}, *this, PauseCommand::exit);
    attach<FightUiButtonPause>(position() + button_offset, *this, PauseCommand::resume);
}

void FightUiPaused::draw_panel(Canvas& canvas) const {
    SlidingPanel::draw_panel(canvas);
    canvas.text(lang("ui_pause"), position() + title_offset, font::bunker_big,
                {.scale = 1.5, .max_width = width() * 0.75});
}

void FightUiPaused::on_destroy() {
    SlidingPanel::on_destroy();
    // Lifts the pause whichever way the panel goes, so the buttons need not do it. Where no battle
    // is left, the call has no effect.
    fight_pause(false);
}

FightUiButtonPause::FightUiButtonPause(Vec2 position, FightUiPaused& menu, PauseCommand cmd)
    : Btn(position, sprite::fight_btn_paused, cmd == PauseCommand::exit ? exit_frame : resume_frame), cmd(cmd),
      menu(menu), enabled(cmd == PauseCommand::resume || !globals().tutorial) {
    use_end = true;
    // Replaces the frame set above: in the tutorial the exit button shows 3 instead of 1, while
    // resume stays at 2.
    if (!enabled) frame = disabled_frame;
}

void FightUiButtonPause::on_click() {
    if (cmd == PauseCommand::resume) {
        menu->close();
    } else {
        room_transition(TransitionName::exit);
    }
}

} // namespace garrison
