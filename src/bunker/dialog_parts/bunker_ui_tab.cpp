/*
 * Draws a tab whose frame and icon strength show whether it is selected.
 */
#include "bunker/dialog_parts/bunker_ui_tab.h"

#include "art/hud.h"

namespace garrison {
namespace {

constexpr int selected_frame = 0;
constexpr int resting_frame = 1;
constexpr double icon_margins = 52;
constexpr double resting_alpha = 0.6;

} // namespace

BunkerUiTab::BunkerUiTab(Vec2 position, const Sprite& icon, const Sprite& art)
    : Actor(position, art), Pressable(*this, ButtonFamily::btn), icon(icon) {
    my_sound.reset();
}

BunkerUiTab::BunkerUiTab(Vec2 position, const Sprite& icon) : BunkerUiTab(position, icon, sprite::ui_tab) {}

void BunkerUiTab::on_draw(Canvas& canvas) const {
    // Fits the icon's width into the tab's height less the margins, before the animated factors: a
    // tab 152 high and an icon 50 wide give (152 - 52) / 50 = 2.
    const double icon_scale = (height() - icon_margins) / icon.width * growth.value() * pop_scale() * icon_swell;
    canvas.sprite(*art, position(), {.frame = selected ? selected_frame : resting_frame, .on = drawn_on});
    canvas.sprite(icon, position(), {.scale = icon_scale, .alpha = selected ? 1 : resting_alpha});
}

} // namespace garrison
