/*
 * Plays a clip that is counted in frames and reports how it ended. `show_video` either starts the
 * count or queues a refusal, `step` advances the count and gives the answers, and `draw` paints
 * the frame that the count has reached. `frames_shown` holds a value exactly while a clip plays,
 * and the drawing helpers and `finish` rely on that.
 */
#include "platform/stand_in_ads.h"

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/skeleton.h"

#include <algorithm>
#include <utility>

namespace garrison {
namespace {

constexpr Colour night{14, 22, 38};
constexpr Colour ground{30, 38, 52};
constexpr Colour gold{255, 196, 56};
constexpr Colour ink{16, 22, 31};

constexpr double close_size = 84;
constexpr double margin = 24;
constexpr double ground_y = 1180;
constexpr double bar_height = 14;
/// On the stage, the bar stands on the console below the marchers.
constexpr double console_bar_height = 28;
constexpr double console_bar_lift = 38;
constexpr double ink_ring = 3;
constexpr double marcher_gap = 190;
constexpr double marcher_scale = 2;
// Growth of the backdrop's scale per frame: 100 frames make it 1.02.
constexpr double zoom_speed = 0.0002;
// Distance per frame, to the left.
constexpr double march_speed = 2.5;

} // namespace

StandInAds::StandInAds(const Device& device, ClipArt art) : device(device), art(art) {}

void StandInAds::set_up(const std::string& /*app_id*/, const std::string& zone_id) { known_zone = zone_id; }

void StandInAds::show_video(const std::string& zone_id, Answer answer) {
    // Before `set_up` the known zone is empty and differs from any name, so every video is
    // refused. The refusal waits for the next `step`, so that the caller is not called back from
    // within its own call.
    if (device.os != OsKind::android || zone_id != known_zone || showing()) {
        refused.push_back(std::move(answer));
        return;
    }
    viewer = std::move(answer);
    frames_shown = 0;
    // A press left over from an earlier clip must not count towards closing this one.
    close_pressed = false;
}

void StandInAds::step(const Input& input) {
    // The list is emptied before the answers run. An answer may thus ask for another video, and if
    // that is refused too, it joins a new list for the next step instead of changing the one being
    // walked.
    for (const Answer& answer : std::exchange(refused, {})) answer(std::nullopt);
    if (!frames_shown) return;
    // Cancelling is tested first, so on the last frame it wins over the reward.
    if (cancelled_by(input)) {
        finish(std::nullopt);
    } else if (++*frames_shown >= clip_frames) {
        finish(VideoReward{"sort floors", 1});
    }
}

void StandInAds::draw(Canvas& canvas) const {
    if (!frames_shown) return;
    canvas.rect(canvas.view(), night);
    if (art.backdrop) canvas.sprite(*art.backdrop, canvas.view().centre(), {.scale = 1 + zoom_speed * *frames_shown});
    draw_parade(canvas);
    draw_controls(canvas);
}

Rect StandInAds::close_button() const {
    return {device.logical_width() - margin - close_size, margin, close_size, close_size};
}

void StandInAds::abandon() {
    frames_shown.reset();
    viewer = nullptr;
    refused.clear();
}

// The press and the release must both be over the cross, so sliding onto it or off it does not
// cancel. The press is noted first, which lets a tap that begins and ends within one step count.
bool StandInAds::cancelled_by(const Input& input) {
    const bool over_close = close_button().contains(input.display_position());
    if (input.pressed()) close_pressed = over_close;
    if (input.released() && close_pressed && over_close) return true;
    return std::ranges::count(input.keys_pressed(), Key::back) > 0;
}

void StandInAds::finish(std::optional<VideoReward> reward) {
    frames_shown.reset();
    // The count and `viewer` are cleared before the call, so the answer can start the next video
    // at once without being refused or having its own answer wiped afterwards.
    std::exchange(viewer, nullptr)(std::move(reward));
}

Rect StandInAds::stage_area(const Rect& view) const {
    if (!art.stage) return {0, ground_y, view.width, view.height - ground_y};
    // The stage keeps its art's height and touches the bottom edge: in a view 1280 high, art of
    // 300 starts at 980.
    return {0, view.height - art.stage->height, view.width, art.stage->height};
}

void StandInAds::draw_parade(Canvas& canvas) const {
    const Rect& view = canvas.view();
    const Rect stage = stage_area(view);
    if (art.stage) {
        canvas.sprite_stretched(*art.stage, stage);
    } else {
        canvas.rect(stage, ground);
    }
    if (!art.marcher) return;
    const double feet = art.stage ? stage.top + art.stage_feet : ground_y;
    Skeleton marcher(*art.marcher);
    marcher.play(art.march, 0);
    // The animation loops: with 40 frames, frame 95 of the clip shows 15. The lower bound of 1
    // avoids a division by zero for an animation without length.
    marcher.set_frame(*frames_shown % std::max(1, frames(marcher.duration())));
    // In a view 720 wide the first marcher starts at 360 and is at 110 after 100 frames, with the
    // second 190 behind it at 300.
    const double lead = view.width / 2 - *frames_shown * march_speed;
    for (std::size_t i = 0; i < art.marcher->skins.size(); ++i) {
        // One skeleton is drawn again for each skin in the same pose, so all march in step.
        marcher.set_skin(art.marcher->skins[i].name);
        canvas.skeleton(marcher, {lead + static_cast<double>(i) * marcher_gap, feet}, {.scale = marcher_scale});
    }
}

void StandInAds::draw_controls(Canvas& canvas) const {
    const Rect& view = canvas.view();
    const double shown = static_cast<double>(*frames_shown) / clip_frames;
    if (art.bar) {
        const Rect track{margin * 2, view.height - console_bar_lift - console_bar_height, view.width - margin * 4,
                         console_bar_height};
        const double cap = console_bar_height / 2;
        canvas.nine_slice(*art.bar, track, {}, cap);
        // The fill is never narrower than its two end caps, 28 in all. On a track of 624, a share
        // of 0.01 would otherwise give about 6.
        const Rect fill{track.left, track.top, std::max(2 * cap, track.width * shown), track.height};
        canvas.nine_slice(*art.bar, fill, {.frame = 1, .tint = gold}, cap);
    } else {
        canvas.rect({0, view.height - bar_height, view.width * shown, bar_height}, gold);
    }

    const Vec2 cross = close_button().centre();
    canvas.circle(cross, close_size / 2 + ink_ring, ink);
    canvas.circle(cross, close_size / 2, ground);
    for (const double angle : {45.0, 135.0}) {
        const Vec2 arm = polar(close_size / 4, angle);
        canvas.line(cross - arm, cross + arm, 7, white);
    }

    if (!art.font) return;
    const Vec2 countdown{margin + close_size / 2, cross.y};
    // Rounds up to whole seconds: at 30 frames a second, 31 frames left show 2 and 30 show 1. A
    // playing clip has at least one frame left, so 0 is not shown.
    const int seconds_left = (clip_frames - *frames_shown + frame_rate - 1) / frame_rate;
    canvas.circle(countdown, close_size / 2 + ink_ring, ink);
    canvas.circle(countdown, close_size / 2, ground);
    canvas.text(std::to_string(seconds_left), countdown, *art.font);
}

} // namespace garrison
