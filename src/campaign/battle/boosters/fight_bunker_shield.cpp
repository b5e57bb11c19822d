/*
 * Draws a strip of light across the three lanes in front of the player's bunker and bursts the
 * alien bullets that enter it. The booster handler decides both: its active flag switches the
 * stopping of bullets, its presence sets how strongly the strip shows, so the light still fades
 * after the protection has ended. A stopped bullet lights up the segment of its lane, and the
 * ordinary step lets that flash die away.
 */
#include "campaign/battle/boosters/fight_bunker_shield.h"

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/fight_bullet.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double strip_height = 48;
constexpr double strip_bottom = battlefield::bunker_top(FightParty::player);
constexpr double stretch = battlefield::lane_width / 110; ///< From the width of the picture to that of a lane.
constexpr double flare_alpha = 0.75;

/// Goes to and fro at `speed` a frame, from a random place on its way.
Pulse sway(double from, double to, double speed) {
    // Frames for one way. From 0.85 to 1.15 at 0.005 that is 60, and the start is drawn from the
    // 120 frames of the whole way there and back. Rounding matters, since the division may land
    // just below the whole number.
    const auto leg = static_cast<int>(std::round((to - from) / speed));
    return {from, to, leg, EasingCurve::linear, EasingCurve::linear, rng().whole(0, 2 * leg - 1)};
}

} // namespace

// The actor's position is the left end of the strip at half its height; the hit test and the posts
// count from there. The segments follow at steps of one lane width.
FightBunkerShield::FightBunkerShield(FightBoosterHandler& boosters)
    : BattleActor({column_left(), strip_bottom - strip_height / 2}), boosters(boosters) {
    depth = field_layer::overlays;
    Vec2 place = position();
    for (Segment& segment : segments) {
        segment.position = place;
        segment.height = sway(0.85, 1.15, 0.005);
        // One way across takes 150 frames and one way down 140, so the two motions keep shifting
        // against each other.
        for (Flare& flare : segment.flares) flare = {sway(60, 180, 0.8), sway(-10.5, 10.5, 0.15)};
        place.x += battlefield::lane_width;
    }
}

void FightBunkerShield::on_step() {
    BattleActor::on_step();
    alpha = boosters->presence(BoosterKind::shield_bunker);
    visible = alpha > 0;
    for (Segment& segment : segments) {
        segment.height.step();
        approach(segment.flash, 0, 0.15, 0.05);
        for (Flare& flare : segment.flares) {
            flare.across.step();
            flare.down.step();
        }
    }
}

void FightBunkerShield::on_battle_step() {
    if (!boosters->shield_bunker_active()) return;
    for (FightBulletAlien& bullet : all<FightBulletAlien>()) {
        // `y` is the middle of the strip, so a bullet counts as inside up to 24 above or below it.
        if (std::abs(bullet.y - y) > strip_height / 2) continue;
        // The cast cuts off the fraction: a bullet 1.5 lane widths from the left end belongs to
        // segment 1, the middle one. The clamp keeps the index within 0 to 2 for a bullet beyond
        // either end.
        const double lane = std::clamp((bullet.x - x) / battlefield::lane_width, 0.0, segments.size() - 1.0);
        segments[static_cast<std::size_t>(lane)].flash = 1;
        bullet.burst();
    }
}

Look FightBunkerShield::Segment::look(double alpha) const {
    return {.scale = {stretch, height.value()}, .alpha = alpha};
}

void FightBunkerShield::Segment::draw_flare(Canvas& canvas, const Flare& flare, double alpha) const {
    canvas.sprite(sprite::booster_shield_bunker_bar, position + Vec2{flare.across.value(), flare.down.value()},
                  {.scale = {stretch, stretch * height.value()}, .alpha = alpha * flare_alpha});
}

// The plain pictures and one flare of each segment come first. The second pass adds light on top:
// the other flare, and the segment's picture once more by the strength of its flash, which is
// nothing when no bullet has struck lately.
void FightBunkerShield::fight_render_booster_bunker_shield(Canvas& canvas) const {
    for (const Segment& segment : segments) {
        canvas.sprite(sprite::booster_shield_bunker_full, segment.position, segment.look(alpha));
        segment.draw_flare(canvas, segment.flares.back(), alpha);
    }
    canvas.additive([&] {
        for (const Segment& segment : segments) {
            canvas.sprite(sprite::booster_shield_bunker_full, segment.position, segment.look(alpha * segment.flash));
            segment.draw_flare(canvas, segment.flares.front(), alpha);
        }
    });
    // One post more than there are segments, since both outer ends need one: four posts for three
    // lanes.
    for (std::size_t post = 0; post <= segments.size(); ++post) {
        canvas.sprite(sprite::booster_shield_bunker_post,
                      {x + static_cast<double>(post) * battlefield::lane_width, strip_bottom}, {.alpha = alpha});
    }
}

} // namespace garrison
