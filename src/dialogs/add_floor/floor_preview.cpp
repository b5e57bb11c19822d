#include "dialogs/add_floor/floor_preview.h"

#include "art/hud.h"
#include "dialogs/frame/row_drawing.h"
#include "engine/skeleton.h"
#include "floors/floor_kind.h"
#include "officers/officer_kind.h"

namespace garrison {
namespace {

constexpr double frame_width = 4;
constexpr double mark_size = 96;
constexpr double mark_overhang = 10;

} // namespace

void draw_floor_preview(Canvas& canvas, BuildingIdentifier kind, Rect area) {
    canvas.rounded_rect(area.grown(frame_width), 2 * frame_width, black, 0.7);
    canvas.sprite_stretched(*floor_kind(kind).picture, area, {.frame = floor_kind(kind).frame});
}

void draw_worker_mark(Canvas& canvas, BuildingIdentifier kind, Rect preview) {
    const std::optional<OfficerArea> trade = area_working_on(kind);
    if (!trade) return;
    const Rect mark{preview.left - mark_overhang, preview.bottom() + mark_overhang - mark_size, mark_size, mark_size};
    canvas.sprite_stretched(sprite::ui_officer_slot, mark);
    draw_figure(canvas, officer_figure(*trade), mark);
}

} // namespace garrison
