/*
 * Shows a green or grey button and runs the given offer when pressed.
 */
#include "dialogs/frame/btn_upgrade.h"

#include "art/ui.h"
#include "foundation/globals.h"

namespace garrison {

BtnUpgrade::BtnUpgrade(Vec2 position, bool clickable, Callback offer)
    : Btn(position, sprite::btn_medium, medium_frame::upgrade), clickable(clickable), offer(std::move(offer)) {
    frame = clickable ? medium_frame::green : medium_frame::disabled;
}

// An open quest_info blocks the press too, without greying the button.
bool BtnUpgrade::press_rule(bool family_allows) const { return family_allows && clickable && !globals().quest_info; }

} // namespace garrison
