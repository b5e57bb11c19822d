/*
 * Draws the rows of the mission preparation and turns presses on their two buttons into changes of
 * a shared `MissionPlan`. A button asks its row whether a step is possible and hands the click to
 * it, and the row passes both on to the plan. The rows hold the plan by reference and read it
 * again on each draw, so it must outlive them. Troop rows also keep an estimate, refreshed after
 * each accepted step and shown as a gauge.
 */
#include "campaign/mission/mission_unit_item.h"

#include "art/campaign.h"
#include "art/fonts.h"
#include "art/hud.h"
#include "art/ui.h"
#include "campaign/gauge_colour.h"
#include "floors/slots/items.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/tables/unit_properties.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/unit_picture.h"

namespace garrison {
namespace {

// From the row's centre
constexpr Vec2 picture_place{-260, -2};
constexpr Vec2 stock_place{-194, 52};
/// The unit stands in the upper part of its frame, clear of the stock in the lower corner.
constexpr Vec2 unit_lift{0, -10};
constexpr double unit_scale = 0.8;
constexpr Vec2 title_place{-162, -58};
constexpr Vec2 caption_place{-162, -20};
constexpr Vec2 value_place{48, 40};
constexpr Vec2 estimate_place{312, -2};
constexpr double button_reach = 174;
constexpr double button_size = 72;
constexpr double value_width = 256;
constexpr double value_height = 64;
constexpr double title_width = 420;

constexpr Tween step_pop{.from = 0.75, .to = 1, .length = frames(0.5), .curve = EasingCurve::quint_out};
constexpr double locked_alpha = 0.3;
constexpr double estimate_rim = 8;

// The values are frame numbers, so their order matters. The explicit 3 skips frame 2, and the
// names after it become 4, 5 and 6.
enum SmallFrame { green_plate, minus_glyph, plus_glyph = 3, left_glyph_frame, right_glyph_frame, disabled_plate };
enum EstimateFrame { estimate_case, estimate_fill, estimate_marks };
constexpr int dark_card = 2;

} // namespace

BtnMissionStep::BtnMissionStep(Vec2 position, MissionUnitItem& row, StepDirection direction, int glyph)
    : Btn(position, sprite::btn_small, glyph), row(row), direction(direction) {
    press_pop = step_pop;
}

Rect BtnMissionStep::art_box() const { return Rect::centred(position(), button_size, button_size); }

bool BtnMissionStep::press_rule(bool family_allows) const {
    // While the tutorial waits for units to be chosen, the right button works even if its family
    // refuses. The row must still have something to step to.
    const bool tutorial_allows = direction == StepDirection::right && tutorial_awaits(TutorialStep::choose_units);
    return (family_allows || tutorial_allows) && row->can_step(direction);
}

void BtnMissionStep::on_click() {
    row->step(direction);
    if (direction == StepDirection::right) tutorial_trigger();
}

void BtnMissionStep::draw_button(Canvas& canvas) const {
    // The plate follows `can_step` alone, so a button that only its family holds back still looks
    // green. The scale brings the art to a width of 72 whatever its own width is.
    draw_face(canvas, row->can_step(direction) ? green_plate : disabled_plate, glyph, button_size / art->width);
}

MissionUnitItem::MissionUnitItem(int left_glyph, int right_glyph) : ListRow(row_height) {
    // Both buttons are centred 174 from the middle of the value plate. The plate reaches 128 to
    // each side and a button starts at 174 - 36 = 138, which leaves a gap of 10.
    const Vec2 middle = position() + value_place;
    btn_left = attach<BtnMissionStep>(middle - Vec2{button_reach, 0}, *this, StepDirection::left, left_glyph);
    btn_right = attach<BtnMissionStep>(middle + Vec2{button_reach, 0}, *this, StepDirection::right, right_glyph);
}

void MissionUnitItem::draw_content(Canvas& canvas, const Content& content) const {
    const Look faded{.alpha = alpha};
    // The card itself is not faded: a locked row gets the dark frame at full strength, and only
    // what lies on it is dimmed.
    canvas.nine_slice(sprite::plate_panel, Rect::centred(position(), column_width - padding, row_height),
                      {.frame = alpha < 1 ? dark_card : 0});
    canvas.sprite(sprite::ui_storage_icon, position() + picture_place, faded);
    if (content.picture) {
        // Grades count from 1 and frames from 0, so grade 3 shows frame 2.
        canvas.sprite(unit_picture(type_of(*content.picture)), position() + picture_place + unit_lift,
                      {.frame = grade_of(*content.picture) - 1, .scale = unit_scale, .alpha = alpha});
    } else {
        // Troop rows pass their own name as the picture, so this dark silhouette appears only for
        // a tower without a rocket.
        canvas.sprite(unit_picture(UnitType::rocket), position() + picture_place + unit_lift,
                      {.scale = unit_scale, .tint = black, .alpha = 0.3});
    }
    canvas.text(content.title, position() + title_place, font::bunker_status,
                {.halign = HAlign::left, .alpha = alpha, .max_width = title_width, .shadow = 2});
    canvas.text(content.caption, position() + caption_place, font::bunker_small,
                {.halign = HAlign::left, .colour = colour_muted, .alpha = alpha, .max_width = title_width});
    canvas.nine_slice(sprite::plate_inset, Rect::centred(position() + value_place, value_width, value_height), faded);
    canvas.text(content.value, position() + value_place, font::bunker_status,
                {.alpha = alpha, .max_width = value_width - 3 * padding});
}

MissionTroopItem::MissionTroopItem(MissionPlan& plan, UnitName name)
    : MissionUnitItem(minus_glyph, plus_glyph), name(name), plan(plan), enabled(unit_enabled(name)) {
    // Availability is read once, at construction, so a unit that opens later needs a new row.
    if (!enabled) alpha = btn_left->alpha = btn_right->alpha = locked_alpha;
}

void MissionTroopItem::step(StepDirection direction) {
    // Steps within a quarter of a second after an accepted one are dropped. They do not restart
    // the wait.
    if (lock.running()) return;
    lock.start(frames(0.25));
    plan.step(name, direction);
    // This must follow the plan's step so that the estimate covers the new count. A missing
    // estimate becomes 0, and anything above 1 is cut, so 1.7 gives 1.
    win_factor = std::clamp(plan.win_factor(name).value_or(0), 0.0, 1.0);
}

// The plan is not asked for an estimate here; only the shown value moves, towards the result of
// the last step.
void MissionTroopItem::on_step() { approach(shown_factor, win_factor, 0.25, 0.002); }

void MissionTroopItem::on_draw(Canvas& canvas) const {
    const std::string value = string_append(plan.units_taken(name), " (", plan.wave_size(name), ")");
    // A locked row leaves the caption empty because the level that opens the unit is written in
    // the same place below.
    draw_content(canvas, {lang(spelling(name)), enabled ? lang("ui_count_fight") : "", value, name});
    canvas.text(string_append(plan.units_left(name), "x"), position() + stock_place, font::bunker_big,
                {.halign = HAlign::right, .alpha = alpha, .shadow = 2, .on = &sprite::ui_storage_icon});
    draw_estimate(canvas);
    if (enabled) return;

    canvas.text(lang("ui_available_at", item_get_level_available(spelling(name))), position() + caption_place,
                font::bunker_big,
                {.halign = HAlign::left, .colour = colour_gold, .max_width = title_width, .shadow = 2});
}

// Draws in three layers, with the marks last so that the fill does not cover them.
void MissionTroopItem::draw_estimate(Canvas& canvas) const {
    const Sprite& gauge = sprite::mission_estimate;
    const Vec2 place = position() + estimate_place;
    canvas.sprite(gauge, place, {.frame = estimate_case, .alpha = alpha});
    // Nothing at the ends: 1 comes only from a force that does no harm, 0 stands for no chance or no estimate.
    if (win_factor > 0 && win_factor < 1 && shown_factor > 0) {
        // The fill is cut off at the top so that it rises with the factor, and the rim at both
        // ends is left out of the scale. For a gauge 116 high and a factor of 0.25, `level` is 8 +
        // 100 * 0.75 = 83, so the lowest 33 are drawn.
        const double level = estimate_rim + (gauge.height - 2 * estimate_rim) * (1 - shown_factor);
        const Rect whole = gauge.box_at(place);
        canvas.sprite_part(gauge, {0, level, gauge.width, gauge.height - level}, {whole.left, whole.top + level},
                           {.frame = estimate_fill, .tint = gauge_colour(shown_factor)});
    }
    canvas.sprite(gauge, place, {.frame = estimate_marks, .alpha = alpha});
}

MissionRocketItem::MissionRocketItem(MissionPlan& plan, TowerSlot tower)
    : MissionUnitItem(left_glyph_frame, right_glyph_frame), tower(tower), plan(plan) {}

void MissionRocketItem::on_draw(Canvas& canvas) const {
    const MissionPlan::Rocket rocket = plan.rocket(tower);
    // Without a chosen rocket the value is a prompt to select one, and the empty optional passed
    // on below brings up the silhouette.
    const std::string value = lang(rocket ? spelling(*rocket) : "ui_select");
    draw_content(canvas, {lang(string_append("ui_rocket_", tower)), lang("ui_type"), value, rocket});
}

} // namespace garrison
