#include "dialogs/add_floor/floor_preview.h"

#include "art/icons.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/floor_kind.h"
#include "floors/floor_stack.h"
#include "officers/officer_kind.h"

#include <array>

namespace garrison {
namespace {

constexpr double frame_width = 4;
/// The icon is a little larger than the room, as it would be on a floor.
constexpr double mark_scale = 1.25;
constexpr double mark_offset = 90;
constexpr double shadow_alpha = 0.75;
/// Lightens the category's colour, so that the icon stands out from a room of the same colour.
constexpr double mark_lightening = 0.4;
constexpr std::array<Vec2, 2> shadow_offsets{Vec2{2, 3}, Vec2{4, 6}};

} // namespace

void draw_floor_preview(Canvas& canvas, BuildingIdentifier kind, Rect area) {
    canvas.rounded_rect(area.grown(frame_width), 2 * frame_width, black, 0.7);
    canvas.sprite_stretched(*floor_kind(kind).picture, area, {.frame = floor_kind(kind).frame});
}

void draw_worker_mark(Canvas& canvas, BuildingIdentifier kind, Rect preview) {
    const std::optional<int> frame = ui_officer_get_icon_index(kind);
    if (!frame) return;
    const double scale = mark_scale * preview.height / floor_height;
    const Vec2 centre = preview.centre() - Vec2{mark_offset, 0};
    for (const Vec2 offset : shadow_offsets) {
        canvas.sprite(sprite::officer_kind_icons, centre + offset * scale,
                      {.frame = *frame, .scale = scale, .tint = black, .alpha = shadow_alpha});
    }
    canvas.sprite(sprite::officer_kind_icons, centre,
                  {.frame = *frame,
                   .scale = scale,
                   .tint = mix(category_colour(floor_kind(kind).category), white, mark_lightening)});
}

} // namespace garrison
