/*
 * Draws one row of the saboteur popup and sets up its checkbox, both dimmed when the count is
 * zero. The count is fixed at construction, so only the tick changes afterwards, and `on_draw_end`
 * reads it from the checkbox on each draw to pick the plate.
 */
#include "campaign/mission/mission_soldier_item.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/ui.h"
#include "foundation/layout.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

// From the row's centre
constexpr Vec2 portrait_place{-230, 0};
constexpr Vec2 feet_place{-230, 62};
constexpr Vec2 count_place{-164, 54};
constexpr Vec2 title_place{-136, -48};
constexpr Vec2 description_place{-136, -16};
constexpr Vec2 checkbox_place{270, 0};

constexpr double text_width = 360;
constexpr double none_left_alpha = 0.4; ///< A kind of saboteur with none trained.
constexpr int normal_frame = 0;
constexpr int highlighted_frame = 1;
constexpr int dark_frame = 2;

} // namespace

CbMissionSaboteur::CbMissionSaboteur(Vec2 position, bool is_available)
    : Checkbox(position), is_available(is_available) {
    use_end = true;
    // `press_rule` returns the same flag and ignores the family's answer, so a dimmed box also
    // refuses its presses.
    if (!is_available) alpha = none_left_alpha;
}

MissionSoldierItem::MissionSoldierItem(Vec2 position, SaboteurKind type, int count)
    : Assembly(position), type(type), count(count), figure(officer_figure(area_of(type))) {
    checkbox = attach<CbMissionSaboteur>(position + checkbox_place, count > 0);
    if (count == 0) alpha = none_left_alpha;
}

void MissionSoldierItem::on_draw_end(Canvas& canvas) const {
    // The empty count is tested first, so such a row stays dark whatever the checkbox holds. With
    // a count of 1, ticking changes frame 0 to frame 1.
    const int plate = count == 0 ? dark_frame : checkbox->checked ? highlighted_frame : normal_frame;
    canvas.nine_slice(sprite::plate_panel, box().grown(-padding / 4), {.frame = plate});
    canvas.sprite(sprite::ui_storage_icon, position() + portrait_place, {.alpha = alpha});
    // The figure is dimmed through its tint, mixed between black and white by alpha, so it darkens
    // instead of turning see-through.
    canvas.skeleton(figure, position() + feet_place, {.tint = mix(black, white, alpha)});
    canvas.text(string_append(count, "x"), position() + count_place, font::bunker_big,
                {.halign = HAlign::right, .alpha = alpha, .shadow = 2});
    canvas.text(lang(spelling(type)), position() + title_place, font::bunker_status,
                {.halign = HAlign::left, .alpha = alpha, .max_width = text_width, .shadow = 2});
    // The text key is built from the kind, so a new kind also needs its own `_description` text.
    draw_ttext_ext(canvas, lang(string_append(type, "_description")), position() + description_place,
                   font::bunker_small, text_width,
                   {.halign = HAlign::left, .valign = VAlign::top, .colour = colour_muted, .alpha = alpha});
}

} // namespace garrison
