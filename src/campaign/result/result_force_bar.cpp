/*
 * Animates one row of the result as a chain of three tweens: the bar slides in from the left, the
 * numbers and fills grow together, and the medal bounces in. The constructor sets up only the
 * stages that the kills call for, and each step advances the first one still running. When the
 * last is done, the bar triggers what follows it. Drawing reads the tweens' current values and
 * changes nothing.
 */
#include "campaign/result/result_force_bar.h"

#include "art/campaign.h"
#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/canvas.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double well_start = 48; ///< From the centre.
constexpr double loser_height = 0.8;
constexpr double caption_lift = 68;
constexpr Vec2 medal_place{0, -7};
constexpr double medal_slot_scale = 0.55;
constexpr double medal_scale = 0.65;
constexpr double number_lift = 48;
constexpr double number_inset = 12;
constexpr int first_empty_medal = 3;

} // namespace

// The slide takes its goal from `x` before the body moves `x` to the start, half a width left of
// zero, so that the bar is out of sight at first.
ResultForceBar::ResultForceBar(Vec2 position, UnitType type, Kills kills)
    : ChainedWidget(position, sprite::result_bar), type(type),
      kills(kills), slide{.from = -art->width / 2, .to = x, .length = frames(0.5), .curve = EasingCurve::back_in_out} {
    x = slide.from;
    if (kills.counter_player + kills.counter_alien > 0)
        count = {.to = 1, .length = frames(0.5), .curve = EasingCurve::back_in_out};
    if (kills.won_medal()) medal = {.to = 1, .length = frames(1), .curve = EasingCurve::bounce_out};
}

void ResultForceBar::advance() {
    Tween& current = slide.running() ? slide : count.running() ? count : medal;
    // The stages left out are not running, so a bar without kills triggers at the end of its
    // slide, and one without a medal at the end of its count.
    if (current.step() && !count.running() && !medal.running()) to_trigger();
    x = slide.value();
}

void ResultForceBar::on_draw(Canvas& canvas) const {
    Actor::on_draw(canvas);
    draw_side(canvas, true);
    draw_side(canvas, false);
    // The unit type's number is the medal's frame, and its empty slot lies three frames further:
    // type 1 uses frames 1 and 4.
    const int medal_frame = static_cast<int>(type);
    // The medal's round slot is taller than the bar, and the medal hangs from its ribbon over the slot's edge.
    canvas.sprite(sprite::result_medal, position() + medal_place,
                  {.frame = first_empty_medal + medal_frame, .scale = medal_slot_scale, .stands_free = true});
    canvas.sprite(sprite::result_medal, position() + medal_place,
                  {.frame = medal_frame, .scale = medal_scale * medal.value(), .stands_free = true});
    canvas.text(lang(string_append("ui_", type)), {x, y - caption_lift}, font::bunker_big,
                {.shadow = 2, .on = &sprite::ui_panel});
}

void ResultForceBar::draw_side(Canvas& canvas, bool player) const {
    const double total = kills.counter_player + kills.counter_alien;
    // The easing swings below 0 and above 1, so the count is clamped to stay between nothing and
    // the total.
    const double counted =
        std::clamp((player ? kills.counter_player : kills.counter_alien) * count.value(), 0.0, total);
    const double side = player ? -1 : 1;
    canvas.text(text_of(round_to_int(counted)), {x + side * (art->width / 2 - number_inset), y - number_lift},
                font::bunker_status,
                {.halign = player ? HAlign::left : HAlign::right, .shadow = 2, .on = &sprite::ui_panel});
    // This also keeps a row without kills from dividing by a total of zero.
    if (counted <= 0) return;

    const Sprite& fill = sprite::result_bar_fill;
    // Both fills share one scale: kills of 6 to 2 end at 3/4 and 1/4 of the sprite's width.
    const double length = fill.width * counted / total;
    // The side with more kills gets the full height. A tie wins no medal, so the other side's fill
    // is then the thicker one.
    const double thickness = fill.height * (player == kills.won_medal() ? 1 : loser_height);
    const Rect area = Rect::centred({x + side * (well_start + length / 2), y}, length, thickness);
    canvas.nine_slice(fill, area, {.frame = player ? 0 : 1}, std::min(10.0, length / 2));
}

} // namespace garrison
