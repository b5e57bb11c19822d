/*
 * Draws the next arrival's portrait on the button, under a shade that shrinks as the arrival
 * nears, and opens the overview on a tap. Both ask the `BunkerSpawnManager` afresh and do without
 * a portrait or overview when there is no manager or no arrival.
 */
#include "officers/next_officer_button.h"

#include "art/hud.h"
#include "engine/world.h"
#include "foundation/layout.h"
#include "foundation/saves/io.h"
#include "foundation/widgets/layers.h"
#include "officers/arrivals.h"
#include "officers/arrivals_panel.h"

namespace garrison {
namespace {

constexpr double figure_size = 71;

} // namespace

BunkerUiNextOfficer::BunkerUiNextOfficer() : Btn({}, sprite::btn_next_officer) {
    depth = layer::hud;
    use_end = true;
}

void BunkerUiNextOfficer::place_beside(const Actor& navigation) {
    visible = navigation.visible;
    move_to({navigation.art_box().left - padding - art->width / 2, navigation.y});
}

void BunkerUiNextOfficer::on_click() {
    const auto* manager = first<BunkerSpawnManager>();
    if (manager && manager->next_arrival()) create<BunkerUiNextOfficerOverview>();
}

void BunkerUiNextOfficer::draw_button(Canvas& canvas) const {
    if (!io_flag(Section::user, "tutorial_played")) return;
    Button::draw_button(canvas);
    const auto* manager = first<BunkerSpawnManager>();
    if (!manager || !manager->next_arrival()) return;
    const double side = figure_size * pop_scale();
    draw_officer_portrait(canvas, manager->next_arrival()->area, Rect::centred(position(), side, side));
    // The shade covers the lower part: with a quarter of the wait left and art 100 high, `lit` is
    // 75 and the bottom 25 stay dark.
    const double lit = (1 - manager->share_remaining()) * art->height;
    canvas.sprite_part(*art, {0, lit, art->width, art->height - lit}, {art_box().left, art_box().top + lit},
                       {.tint = black, .alpha = 0.4});
}

} // namespace garrison
