#include "dialogs/add_floor/floor_preview.h"

#include "art/icons.h"
#include "floors/floor_kind.h"
#include "foundation/widgets/drawing.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double frame_width = 4;
constexpr double mark_size = 84;
constexpr double mark_overhang = 10;

using enum BuildingIdentifier;

/// In the order of the frames of `sprite::officer_kinds`.
constexpr std::array staffed_kinds{
    espionage_floor, research_floor_4, research_floor_3, research_floor_2, research_floor_1, fighter_floor, tank_floor,
    ship_floor,      rocket_floor,     water_floor,      energy_floor,     oxygen_floor,     food_floor};

std::optional<int> ui_officer_get_icon_index(BuildingIdentifier kind) {
    const auto found = std::ranges::find(staffed_kinds, kind);
    if (found == staffed_kinds.end()) return std::nullopt;
    return static_cast<int>(found - staffed_kinds.begin());
}

} // namespace

void draw_floor_preview(Canvas& canvas, BuildingIdentifier kind, Rect area) {
    canvas.rounded_rect(area.grown(frame_width), 2 * frame_width, black, 0.7);
    canvas.sprite_stretched(*floor_kind(kind).picture, area, {.frame = floor_kind(kind).frame});
}

void draw_worker_mark(Canvas& canvas, BuildingIdentifier kind, Rect preview) {
    const std::optional<int> icon_index = ui_officer_get_icon_index(kind);
    if (!icon_index) return;
    const Rect mark{preview.left - mark_overhang, preview.bottom() + mark_overhang - mark_size, mark_size, mark_size};
    draw_fitted(canvas, sprite::officer_kinds, mark, {.frame = *icon_index});
}

} // namespace garrison
