/*
 * Shows the pause button and accepts its press only while a battle runs, then hands the click to
 * fight_pause.
 */
#include "foundation/buttons/btn_pause.h"

#include "art/ui.h"
#include "foundation/globals.h"
#include "foundation/ports/battle_port.h"

namespace garrison {

constexpr int bars_frame = 1;

BtnPause::BtnPause(Vec2 position) : Btn(position, sprite::btn_pause, bars_frame) {}

bool BtnPause::press_rule(bool family_allows) const {
    if (!globals().game_running) return false;
    // The btn family refuses throughout the tutorial, so its verdict is left out here and the
    // win_battle step alone lets the press through.
    if (globals().tutorial) return globals().tutorial_step == TutorialStep::win_battle;
    return family_allows;
}

void BtnPause::on_click() { fight_pause(true); }

void BtnPause::draw_button(Canvas& canvas) const {
    if (globals().game_running) Btn::draw_button(canvas);
}

} // namespace garrison
