/*
 * Moves a dialog to a neighbouring floor, counted from caller(), the shared pointer to the floor
 * that the dialog is for. Pressing, clicking and drawing all ask next_floor(), so the arrow looks
 * disabled when there is no floor to go to.
 */
#include "bunker/dialog_parts/btn_next_level.h"

#include "art/ui.h"
#include "bunker/dialog_parts/bunker_ui_fade.h"
#include "engine/world.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"

namespace garrison {
namespace {

BunkerLevel* next_floor(int direction) { return caller() ? level_get_next(*caller(), direction) : nullptr; }

} // namespace

BtnNextLevel::BtnNextLevel(Vec2 position, int direction) : Btn(position, sprite::btn_medium), direction(direction) {}

bool BtnNextLevel::press_rule(bool family_allows) const {
    return family_allows && !globals().quest_info && !exists<BunkerUiFade>() && next_floor(direction);
}

void BtnNextLevel::on_click() {
    // caller() has to change before show_view(), which shows the current view again for that
    // floor.
    if (BunkerLevel* floor = next_floor(direction)) caller() = floor;
    show_view(globals().current_view);
}

void BtnNextLevel::draw_button(Canvas& canvas) const {
    draw_face(canvas, next_floor(direction) ? medium_frame::blue : medium_frame::disabled,
              direction < 0 ? medium_frame::left : medium_frame::right);
}

} // namespace garrison
