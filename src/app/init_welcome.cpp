/*
 * Shows the title picture and, on the first visit of a run, loads the game behind it. An alarm
 * calls load() repeatedly; it starts the current step once, moves on when that step reports itself
 * complete, and ends by setting globals().loaded. Meanwhile on_step() eases the bar towards the
 * share of steps done. The loaded flag then hides the bar and lets OsObserver show its sign.
 */
#include "app/init_welcome.h"

#include "app/os_observer.h"
#include "art/title.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/globals.h"
#include "foundation/motion/tween.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/saves/statistics.h"
#include "foundation/settings/btn_link.h"

#include <utility>

namespace garrison {
namespace {

constexpr int backdrop_depth = 10;
constexpr int loading_delay = 2;    ///< Frames, so that the picture is seen before the work begins.
constexpr double bar_drop = 0.3175; ///< Below the centre, as a share of the picture's height.
constexpr Vec2 bar_in_housing{25, 9};
constexpr double bar_easing = 0.15;
constexpr double bar_snap = 0.0015;

} // namespace

InitWelcome::InitWelcome() : Actor(screen_centre(), sprite::welcome_back), load_start(running_ms()) {
    depth = backdrop_depth;
    // The observer outlives its screen, so finding none marks the first visit. Later visits do not
    // start the alarm and load nothing.
    if (!exists<OsObserver>()) {
        create<OsObserver>(bar_centre());
        loading.start(loading_delay);
    }
    create_legal_links();
    show_status_bar(false);
}

void InitWelcome::load() {
    // A step may need several calls to complete, as the sound can; the flag keeps its work from
    // being started twice.
    if (!std::exchange(step_started, true)) loader_perform_step(load_step);
    if (loader_performed_last_step(load_step)) {
        load_step = static_cast<LoadingStep>(static_cast<int>(load_step) + 1);
        step_started = false;
    }
    _log(static_cast<int>(load_step));
    if (load_step == LoadingStep::done) {
        finish_loading();
    } else {
        loading.start();
    }
}

void InitWelcome::finish_loading() {
    _log("FINISHED LOADING! time = ", (running_ms() - load_start) / 1000, "s");
    globals().loaded = true;
    stats_add("times_started");
}

void InitWelcome::on_step() {
    // The enumerators' values serve as the count of finished steps: at balancing, 4 of 11, the bar
    // heads for 0.36.
    const double progress = static_cast<double>(load_step) / static_cast<double>(LoadingStep::done);
    approach(d_progress, progress, bar_easing, bar_snap);
}

Vec2 InitWelcome::bar_centre() const { return {x, y + bar_drop * height()}; }

void InitWelcome::on_draw(Canvas& canvas) const {
    canvas.scenery([&] { Actor::on_draw(canvas); });
    if (globals().loaded) return;

    const Sprite& bar = sprite::welcome_load_bar;
    const Vec2 corner = bar_centre() - Vec2{bar.width / 2, 0};
    canvas.sprite(sprite::welcome_load_bg, corner - bar_in_housing);
    canvas.sprite_part(bar, {0, 0, bar.width * d_progress, bar.height}, corner);
}

} // namespace garrison
