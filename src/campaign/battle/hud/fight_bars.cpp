/*
 * Draws the bars at the top and bottom of the screen, each with one bunker's health beside it.
 * Each bar takes its bunker from the battle when it is built, so the bunkers must exist by then.
 * Painting runs from back to front: health, the bar's own picture, the divider, and at the bottom
 * the loki display.
 */
#include "campaign/battle/hud/fight_bars.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/icons.h"
#include "art/ui.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/field/fight_bunker.h"
#include "campaign/gauge_colour.h"
#include "foundation/text/conversions.h"

namespace garrison {
namespace {

constexpr int fill_frame = 1;
constexpr double loki_inset = 32;
constexpr double glow_margin = 6;

void draw_health(Canvas& canvas, const Ref<FightBunker>& bunker, double top) {
    const Sprite& bar = sprite::fight_health_bar;
    const Vec2 corner{column_left(), top};
    canvas.sprite(bar, corner);
    // The empty bar is already drawn here, so a bunker that is gone or has no health left shows as
    // an empty bar.
    if (!bunker || bunker->health() <= 0) return;
    // Health 30 of 120 gives 0.25: the left quarter of the fill frame is drawn, in the colour for
    // that same share.
    const double share = bunker->health() / bunker->health_max();
    canvas.sprite_part(bar, {0, 0, bar.width * share, bar.height}, corner,
                       {.frame = fill_frame, .tint = gauge_colour(share)});
}

} // namespace

FightToolBar::FightToolBar(Battle& battle)
    : Actor({screen_centre().x, 0}, sprite::fight_ui_tool_bar), bunker(battle.bunker(FightParty::alien)) {}

void FightToolBar::on_draw(Canvas& canvas) const {
    const double edge = box().bottom();
    draw_health(canvas, bunker, edge);
    Actor::on_draw(canvas);
    canvas.sprite(sprite::ui_divider, {x, edge - battlefield::divider_height});
}

FightEntityBar::FightEntityBar(Battle& battle)
    : Actor({screen_centre().x, screen_height - battlefield::bottom_bar_height / 2}, sprite::fight_ui_entity_bar),
      bunker(battle.bunker(FightParty::player)) {}

void FightEntityBar::on_draw(Canvas& canvas) const {
    const double edge = box().top;
    // draw_health wants the upper edge, so the bar's own height is taken off as well as half the
    // divider.
    draw_health(canvas, bunker, edge - battlefield::divider_height / 2 - sprite::fight_health_bar.height);
    Actor::on_draw(canvas);
    // The negative y scale turns the divider upside down, so one picture serves both bars.
    canvas.sprite(sprite::ui_divider, {x, edge}, {.scale = {1, -1}});
    draw_loki(canvas);
}

void FightEntityBar::draw_loki(Canvas& canvas) const {
    const Sprite& well = sprite::statusbar_disp_currency_premium;
    // The gap above and below the well is used again at its right: a well 80 high in a bar of 100
    // would stand 10 from the edge.
    const double inset = (battlefield::bottom_bar_height - well.height) / 2;
    const Rect area = well.box_at({box().right() - inset - well.width / 2, y + padding / 2});
    const double middle = area.centre().y;
    canvas.sprite(well, area.centre());
    canvas.sprite(sprite::icon_battle_energy, {area.right() - loki_inset, middle});
    // Rounded down, so that the display does not promise loki the player lacks: 49.9 shows as 49.
    canvas.text(number_text(std::floor(globals().loki_player)), {area.left + loki_inset, middle}, font::bunker_big,
                {.halign = HAlign::left, .scale = 1.25, .max_width = area.width - 3 * loki_inset});
    if (globals().tutorial && globals().tutorial_step == TutorialStep::learn_battle_currency) {
        canvas.additive([&] { canvas.rounded_rect(area.grown(glow_margin), 2 * padding, white, glow.value()); });
    }
}

} // namespace garrison
