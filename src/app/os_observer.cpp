/*
 * Reacts to a phone's system pausing the game and offers the sign that starts or resumes play.
 * on_begin_step() compares the system's state with was_paused, so a pause is handled in its first
 * frame and not again while it lasts. Off the fight screen, handling it silences the sound; either
 * the tap on the sign or, where owes_sound is set, the return itself brings the sound back.
 */
#include "app/os_observer.h"

#include "art/fonts.h"
#include "art/title.h"
#include "engine/log.h"
#include "foundation/buttons/pressable.h"
#include "foundation/globals.h"
#include "foundation/ports/battle_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/handler_io.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_transition.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr double text_share = 0.7; ///< Of the sign's width.

} // namespace

OsObserver::OsObserver(Vec2 position) : Actor(position, sprite::welcome_start) {
    persistent = true;
    visible = false;
}

void OsObserver::on_begin_step() {
    if (input().system_paused()) {
        if (!was_paused && platform().device.os != OsKind::desktop) handle_system_pause();
    } else if (owes_sound && !globals().ad_active) {
        // Reached once both the system's pause and the ad are over.
        platform().audio.resume_all();
        owes_sound = was_paused = false;
    }
}

void OsObserver::handle_system_pause() {
    const Screen screen = current_screen();
    if (screen != Screen::fight) {
        platform().audio.pause_all();
        owes_sound = screen == Screen::shop || globals().ad_active;
        // Starting the welcome screen afresh would cut its loading short.
        if (globals().loaded && !globals().ad_active) room_transition(TransitionName::pause);
    }
    tutorial_rewind();
    // A fight is paused in place: it keeps its screen, and its sound is not touched here.
    if (screen == Screen::fight) fight_pause(true);
    // Saved now, since a phone's system may end a paused app without further notice.
    HandlerIo::save_with_end_time();
    was_paused = true;
}

// A panel over the sign takes the taps.
void OsObserver::on_pointer_pressed() { pressed = visible && !popup_open(); }

void OsObserver::on_release_anywhere() {
    // Counts as a tap when the press began on the sign and is released over it.
    if (pressed && mouse_hit_object(*this)) start_playing();
    // Any release shows that the player is back, wherever it lands.
    was_paused = pressed = false;
}

void OsObserver::start_playing() {
    platform().audio.resume_all();
    _log("os_observer > release: time passed since pause = ",
         std::round(seconds_between(io_time(Section::time, "end"), now())));
    refresh_music();
    room_transition(TransitionName::next);
}

void OsObserver::on_step() {
    update_visibility();
    if (!visible) return;
    pulse.step();
    scale = pulse.value();
}

void OsObserver::update_visibility() { visible = current_screen() == Screen::welcome && globals().loaded; }

void OsObserver::on_draw(Canvas& canvas) const {
    Actor::on_draw(canvas);
    canvas.text(lang("ui_tap_to_start"), position(), font::bunker_header,
                {.scale = scale.x, .max_width = width() * text_share, .shadow = 2});
    if (pressed) canvas.sprite(*art, position(), pressed_look(look()));
}

} // namespace garrison
