/*
 * Lists the buildable categories as rows and leads from a tapped row to the list of its kinds. The
 * choice travels through the global `view_selected`, which the selection dialog reads when it
 * builds its rows. Each row also runs its own shake and badge animation, and decides for itself
 * whether the tutorial lets it be pressed.
 */
#include "dialogs/add_floor/overview_dialog.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "dialogs/add_floor/build_offers.h"
#include "dialogs/add_floor/floor_preview.h"
#include "dialogs/frame/row_drawing.h"
#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr double row_height = 213;
constexpr Vec2 symbol_centre{98, 103};
constexpr Vec2 name_left{191, 103};
constexpr Rect preview{420, 44, 272, 119};

/// Where a held row swings to, one leg after the other.
constexpr std::array<double, 4> shake_stops{0, -48, 48, 0};
constexpr int shake_leg = frames(0.1);
// Four stops bound three legs, so one full swing lasts about 0.3 seconds.
constexpr int shake_length = shake_leg * (shake_stops.size() - 1);

} // namespace

void InitBunkerLevelAddOverview::build_dialog() {
    add_header(lang("view_floor_selection"));
    for (const FloorCategory category : buildable_categories) add_row<BtnLevelOverview>(category);
}

BtnLevelOverview::BtnLevelOverview(FloorCategory level_type)
    : BtnLevelParent(row_height), Pressable(*this, ButtonFamily::none), level_type(level_type),
      is_new(bunker_unlock_count(level_type) > 0) {}

// An open popup blocks the row in every case. Outside the tutorial there is no other limit.
// Between tutorial steps the global flag decides, and within a step only the production row works,
// while the choice of a category is awaited.
bool BtnLevelOverview::press_rule(bool /*family_allows*/) const {
    if (popup_open()) return false;
    if (!globals().tutorial) return true;
    if (globals().tutorial_inbetween) return globals().tutorial_step_enabled;
    return tutorial_awaits(TutorialStep::choose_category) && level_type == FloorCategory::production;
}

void BtnLevelOverview::on_click() {
    // Set before the view changes, so that the selection dialog finds the right category.
    globals().view_selected = level_type;
    show_view(BunkerView::add_selection);
    tutorial_trigger();
    tutorial_trigger_in_between();
}

void BtnLevelOverview::on_step() {
    unlock_scale.step();
    // After release the swing runs on until the counter wraps to 0, so the row comes to rest in
    // the middle instead of jumping back.
    if (pressed || shake_step > 0) shake_step = (shake_step + 1) % shake_length;
}

double BtnLevelOverview::shake_offset() const {
    // The counter stays below three legs, so `leg + 1` is at most 3, the last stop. Halfway
    // through the second leg the offset is 0, midway between -48 and 48.
    const int leg = shake_step / shake_leg;
    return sc_easing_between_values(shake_stops.at(leg), shake_stops.at(leg + 1), shake_step % shake_leg, shake_leg,
                                    EasingCurve::sine_in_out);
}

void BtnLevelOverview::draw_content(Canvas& canvas) const {
    const Vec2 shake{shake_offset(), 0};
    Rect picture = at(preview);
    // Only the symbol, the name and the picture swing; the badge and the pressed look stay with
    // the row's box.
    picture.left += shake.x;
    canvas.sprite(sprite::floor_categories, at(symbol_centre + shake), {.frame = category_frame(level_type)});
    canvas.text(category_name(level_type), at(name_left + shake), font::bunker_category,
                {.halign = HAlign::left,
                 .colour = category_colour(level_type),
                 .max_width = preview.left - name_left.x - 2 * padding,
                 .shadow = 2});
    draw_floor_preview(canvas, buildable_kinds(level_type).front(), picture);
    if (is_new) bunker_unlock_draw(canvas, box(), unlock_scale.value());
    if (pressed) draw_pressed(canvas, *this);
}

} // namespace garrison
