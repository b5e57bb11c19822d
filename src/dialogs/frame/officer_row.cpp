/*
 * Lays out an officer's row: portrait, name, title and level, with a progress bar for production
 * officers. The positions are offsets from the row's top left corner, which at() turns into places
 * on the screen.
 */
#include "dialogs/frame/officer_row.h"

#include "art/hud.h"
#include "art/ui.h"
#include "dialogs/frame/row_drawing.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/progress_bar.h"
#include "officers/bunker_officer.h"

namespace garrison {
namespace {

constexpr double row_height = 217;
constexpr Rect portrait{row_margin, 30, 150, 150};
constexpr double text_left = 202;
constexpr double text_width = 380;
constexpr Vec2 name_line{text_left, 48};
constexpr Vec2 occupation_line{text_left, 86};
constexpr Vec2 level_line{text_left, 132};
constexpr Rect level_bar{text_left, 152, text_width, 28};
// Near the portrait's top left corner, 22 in from both edges.
constexpr Vec2 work_mark{portrait.left + 22, portrait.top + 22};
constexpr double work_mark_scale = 0.75;

} // namespace

OfficerRow::OfficerRow(Ref<BunkerOfficer> officer, std::optional<FloorCategory> category)
    : BtnLevelParent(row_height, category), my_officer(std::move(officer)) {}

Vec2 OfficerRow::toggle_place() const {
    // Level with the portrait's middle, at 30 + 75 = 105, and row_margin from the column's right
    // edge.
    return at(Vec2{column_width - row_margin - sprite::btn_medium.width / 2, portrait.centre().y});
}

void OfficerRow::draw_content(Canvas& canvas) const {
    if (!my_officer) return; // A free place is its divider alone.
    const BunkerOfficer& officer = *my_officer;
    draw_portrait(canvas, officer.skeleton, at(portrait));
    // After the portrait, so that the mark lies on top of it.
    draw_work_mark(canvas, officer);
    draw_row_title(canvas, officer_find_name(officer), at(name_line), text_width);
    draw_row_note(canvas, officer_title(officer.area), at(occupation_line), text_width);

    const int level = officer_get_level(officer);
    draw_row_note(canvas, string_append(lang("ui_level_max"), ": ", level), at(level_line), text_width);
    if (officer.occupation() != OfficerOccupation::production) return;
    // The cast keeps the fraction: level 3 of 12 fills a quarter of the bar.
    draw_progress_bar(canvas, at(level_bar), static_cast<double>(level) / officer_get_level_max(officer.occupation()));
}

bool OfficerRow::shows_work_icon() const {
    // A slot alone is not enough: the officer must be on a floor, and not the one he lives on.
    return my_officer && my_officer->assigned_to_slot && my_officer->current_floor != no_floor &&
           my_officer->current_floor != my_officer->living_floor;
}

void OfficerRow::draw_work_mark(Canvas& canvas, const BunkerOfficer& officer) const {
    if (!shows_work_icon()) return;
    // The icon turns only while he is busy and stands upright otherwise.
    canvas.sprite(sprite::officer_progress, at(work_mark),
                  {.scale = work_mark_scale, .angle = officer.is_busy() ? officer.icon_rotation : 0});
}

void draw_portrait(Canvas& canvas, const Skeleton& figure, Rect area) {
    // The background is stretched to the area first, and the figure is drawn over it.
    canvas.sprite_stretched(sprite::ui_storage_icon, area);
    draw_figure(canvas, figure, area);
}

} // namespace garrison
