/*
 * Runs a figure through a fixed chain of phases: in from the side, bubble open, speech, bubble
 * shut, out again. `advance` takes one step and restarts its own alarm, while he speaks too,
 * because `on_phase_step` has to run in those frames as well. A phase ends when its movement
 * arrives, except for speaking, which lasts until `dismiss`. Drawing only reads the state: `x`
 * drives the veil, `speech_scale` the bubble and its text.
 */
#include "foundation/modals/speaker.h"

#include "art/fonts.h"
#include "art/rigs.h"
#include "art/ui.h"
#include "engine/runtime.h"
#include "foundation/layout.h"
#include "foundation/motion/tween.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double figure_scale = 2;

constexpr double speech_width = 580;
constexpr double speech_height = 320;
// By default the bubble covers 0.35 of its remaining way in a step, which alone would never quite
// arrive. After seven steps 0.65^7, about 0.049, is left, which is less than this.
constexpr double bubble_snap = 0.05;
constexpr double text_scale = 0.9;
constexpr double text_wrap = 0.9 * speech_width;
/// The text stands a little above the bubble's middle, over the tap prompt.
constexpr double text_lift = 10 + padding;
constexpr double text_height = 256;
constexpr double prompt_y = 100;
constexpr double prompt_scale = 0.7;
constexpr int prompt_fade_frames = frames(0.5);

} // namespace

Speaker::Speaker(Side side, double y, std::string speech, const SpeakerStyle& style)
    : Figure({0, y}, rig::officer_command), speech(std::move(speech)), style(style) {
    const double outward = side == Side::left ? -1 : 1;
    scale = {outward * figure_scale, figure_scale};
    const double edge = screen_centre().x + outward * column_width / 2;
    // He is drawn enlarged, and stands so far in that all of him shows.
    const double clearance = width() / 2 + padding;
    const double start_edge = style.from_display_edge ? screen_centre().x + outward * screen_width() / 2 : edge;
    x = source_x = start_edge + outward * clearance;
    dest_x = edge - outward * clearance;
    depth = layer::speaker;
    motion.start();
}

void Speaker::dismiss() {
    if (current == Phase::speaking) current = Phase::closing;
}

void Speaker::on_press_anywhere() {
    if (tap_to_continue) dismiss();
}

void Speaker::advance() {
    const Phase began_in = current;
    bool left = false;
    switch (current) {
    case Phase::walking_in:
        if (walk_to(dest_x)) current = Phase::opening;
        break;
    case Phase::opening:
        skeleton.play("Idle2");
        if (approach(speech_scale, 1, style.bubble_rate, bubble_snap)) current = Phase::speaking;
        break;
    case Phase::speaking: break;
    case Phase::closing:
        if (approach(speech_scale, 0, style.bubble_rate, bubble_snap)) current = Phase::walking_out;
        break;
    case Phase::walking_out: left = walk_to(source_x); break;
    }
    motion.start();
    on_phase_step(began_in);

    // `current` is read again because `on_phase_step` may have dismissed him in between. He is
    // then closing already, and `on_speaking` is left out.
    if (began_in == Phase::opening && current == Phase::speaking) {
        prompt_countdown.start(frame_rate + 1);
        on_speaking();
    }
    if (left) {
        on_left();
        destroy();
    }
}

bool Speaker::walk_to(double goal) {
    skeleton.play("walkNormal");
    // The sign follows the direction of the walk, so he turns round before he leaves.
    scale.x = x < goal ? -figure_scale : figure_scale;
    return move_towards(x, goal, style.move_speed);
}

/// From 0 outside the play column to 1 where he speaks.
double Speaker::presence() const { return sc_easing((x - source_x) / (dest_x - source_x), EasingCurve::sine_in); }

void Speaker::on_draw_end(Canvas& canvas) const {
    canvas.means_veil(style.veiled);
    // `presence` depends on where he is, so the screen darkens as he walks in and lightens as he
    // walks out.
    if (style.veiled) draw_veil(canvas, style.veil * presence());
    Figure::on_draw(canvas);
    if (speech_scale > 0) draw_bubble(canvas);
}

Vec2 Speaker::bubble_centre() const {
    return {x + inward() * (width() / 2 + padding + speech_width / 2),
            y - height() + speech_height / 2 - style.bubble_lift};
}

Rect Speaker::bubble_box() const { return Rect::centred(bubble_centre(), speech_width, speech_height); }

void Speaker::draw_bubble(Canvas& canvas) const {
    canvas.sprite(sprite::tutorial_speechbubble, bubble_centre(), {.scale = {-inward() * speech_scale, speech_scale}});
    draw_speech(canvas, bubble_centre(), speech_scale);
}

void Speaker::draw_speech(Canvas& canvas, Vec2 centre, double growth) const {
    // Only a text too long for the bubble is set smaller; with the prompt it has to end above that.
    const Vec2 text_centre = centre - Vec2{0, text_lift};
    // The prompt's top lies `prompt_y + text_lift` below the text's centre. Twice that is the
    // height that would just reach it, and taking off one padding ends the text half a padding
    // above.
    const double room = tap_to_continue ? 2 * (prompt_y + text_lift) - padding : text_height;
    const Rect text_area = Rect::centred(text_centre, text_wrap * text_scale * growth, room * growth);
    draw_text_box(canvas, speech, text_area, font::bunker_big,
                  {.scale = text_scale * growth, .colour = black, .alpha = growth});

    // While more than `prompt_fade_frames` remain this is below 0 and the prompt stays hidden;
    // with half of them left it is 0.5. So the prompt waits a little after the bubble is full,
    // then fades in.
    const double prompt_alpha = 1 - static_cast<double>(prompt_countdown.remaining()) / prompt_fade_frames;
    if (!tap_to_continue || current != Phase::speaking || prompt_alpha <= 0) return;
    canvas.text(lang("ui_tap_to_continue"), centre + Vec2{0, prompt_y}, font::bunker_header,
                {.valign = VAlign::top,
                 .scale = prompt_scale * growth,
                 .colour = black,
                 .alpha = std::min(1.0, prompt_alpha) * growth,
                 .max_width = text_wrap});
}

} // namespace garrison
