/*
 * Plays the opening of the result screen from four tweens that start together but wait for
 * different delays. The emblem drops for half a second, the rays then take half a second to
 * unfold, and the word starts to grow halfway through that. The end of the word's growth triggers
 * what follows. The widget's own position stays at the resting place throughout; only the drawing
 * uses the moving values.
 */
#include "campaign/result/result_header.h"

#include "art/campaign.h"
#include "art/fonts.h"
#include "engine/canvas.h"
#include "foundation/sound/sound.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

enum Frame { win_frame, lose_frame, glow_frame };

constexpr int drop_length = frames(0.5);
constexpr int glow_length = frames(0.5);
constexpr double emblem_scale = 0.95;
constexpr double text_start_x = -128;
constexpr double text_drop = 30;
constexpr double ribbon_room = 340;
constexpr double band_height = 330;

} // namespace

ResultHeader::ResultHeader(Vec2 position, bool won)
    : ChainedWidget(position, sprite::result_header),
      won(won), drop{.from = -art->height / 2, .to = y, .length = drop_length, .curve = EasingCurve::back_in_out},
      text_slide{.from = text_start_x, .to = x, .length = drop_length, .curve = EasingCurve::back_in_out},
      glow{.to = 1, .length = glow_length, .curve = EasingCurve::back_in_out, .delay = drop_length},
      text_growth{
          .to = 1, .length = frames(0.8), .curve = EasingCurve::circ_in, .delay = drop_length + glow_length / 2} {}

void ResultHeader::advance() {
    drop.step();
    text_slide.step();
    glow.step();
    // The turn gathers speed with the glow, from 0 to 2 a step, and keeps that speed once the glow
    // is complete.
    glow_angle += 2 * sc_easing(glow.progress(), EasingCurve::sine_in);
    if (text_growth.step()) to_trigger();
    // The elapsed steps include the delay, so this holds once, as the word starts to grow.
    if (text_growth.elapsed == text_growth.delay) play_sound(SoundId::screen_open, 3);
}

void ResultHeader::on_draw(Canvas& canvas) const {
    const Vec2 place{x, drop.value()};
    if (won) {
        // The easing dips below zero at first, which would turn the rays over, hence the floor of
        // 0 for the scale. The alpha has a curve of its own without such a dip.
        const Look rays{.frame = glow_frame,
                        .scale = std::max(0.0, glow.value()),
                        .angle = glow_angle,
                        .alpha = sc_easing(glow.progress(), EasingCurve::sine_in)};
        // Only the rays are clipped to the band; the emblem is drawn outside the clip.
        canvas.clipped(Rect::centred(position(), art->width, band_height),
                       [&] { canvas.scenery([&] { canvas.sprite(*art, place, rays); }); });
    }
    canvas.sprite(*art, place, {.frame = won ? win_frame : lose_frame, .scale = emblem_scale});
    if (text_growth.value() <= 0) return;
    canvas.text(lang(won ? "ui_player_win" : "ui_player_lose"), {text_slide.value(), place.y + text_drop},
                font::bunker_result,
                {.scale = 0.9 * emblem_scale * text_growth.value(), .max_width = ribbon_room, .shadow = 3});
}

} // namespace garrison
