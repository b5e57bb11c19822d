/*
 * Gives the cross its art and a press rule that can overrule the family's refusal.
 */
#include "foundation/buttons/btn_close.h"

#include "art/ui.h"
#include "foundation/globals.h"
#include "foundation/screens/screen.h"

namespace garrison {

constexpr int cross_frame = 1;

BtnClose::BtnClose(Vec2 position, Callback close)
    : Btn(position, sprite::btn_close, cross_frame), close(std::move(close)) {}

bool BtnClose::press_rule(bool family_allows) const {
    // The btn family refuses under a popup; on_modal or the shop screen gets past that, but not
    // past the tutorial or a quest banner below.
    const bool reachable = family_allows || on_modal || current_screen() == Screen::shop;
    return reachable && !globals().tutorial && !globals().quest_info;
}

} // namespace garrison
