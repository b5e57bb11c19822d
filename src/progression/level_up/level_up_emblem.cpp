/*
 * Plays the emblem's entrance in three stages, one after the other: the shield flies in from the
 * left, its rays light up, and then it pulses for as long as it exists. Each stage starts only
 * when the tween before it has ended. The end of the second stage calls lit, by which the owner
 * learns that it may go on.
 */
#include "progression/level_up/level_up_emblem.h"

#include "art/fonts.h"
#include "art/progression.h"
#include "engine/random.h"
#include "foundation/sound/sound.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

constexpr double glow_scale = 1.5;
constexpr double number_y = 6;
constexpr double number_width = 104;

} // namespace

LevelUpEmblem::LevelUpEmblem(Rect band, int level, Callback lit)
    : Actor(band.centre(), sprite::level_up_emblem), band(band), level(level),
      lit(std::move(lit)), flight{.from = band.left - art->width / 2,
                                  .to = x,
                                  .length = frames(1),
                                  .curve = EasingCurve::back_out} {
    depth = -1;
    // The flight took its goal from x while that was still the band's centre. Only now does x move
    // to the start, half the shield's width outside the band.
    x = flight.value();
    scale = pulse.value();
}

void LevelUpEmblem::on_step() {
    if (flight.running()) {
        if (flight.step()) play_sound(SoundId::level_up, 1);
    } else if (glow.running()) {
        if (glow.step()) lit();
    } else {
        pulse.step();
    }
    x = std::round(flight.value());
    scale = pulse.value();
    // The turn is scaled by the glow, so the rays stand still during the flight and reach 1.25 to
    // 1.5 degrees a step when fully lit.
    rotation = std::fmod(rotation + glow.value() * rng().real(1.25, 1.5), 360);
}

void LevelUpEmblem::on_draw(Canvas& canvas) const {
    // Only the rays are clipped to the band; the shield and its number may reach over its edge.
    canvas.clipped(band, [&] {
        canvas.scenery([&] {
            canvas.sprite(sprite::level_up_glow, position(),
                          {.scale = glow_scale * glow.value(), .angle = rotation, .alpha = glow.value()});
        });
    });
    Actor::on_draw(canvas);
    canvas.text(text_of(level), {x, y + number_y * scale.y}, font::bunker_result,
                {.scale = 1.15 * scale.x, .max_width = number_width * scale.x, .shadow = 3});
}

} // namespace garrison
