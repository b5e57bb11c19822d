/*
 * Ties the sound ids and the two audio switches to the platform's audio and the save store.
 * Playing an effect asks the sound switch first and then resolves the id to a name; toggle writes
 * the switch and leaves the music to the sound manager.
 */
#include "foundation/sound/sound.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "foundation/saves/io.h"
#include "foundation/sound/sound_manager.h"

namespace garrison {
namespace {

// The names are the audio system's handles: play, stop and is_playing must get the same one for an
// id.
std::string_view file_of(SoundId sound) {
    switch (sound) {
    case SoundId::map_explosion: return "map_explosion";
    case SoundId::die_tank: return "die_tank";
    case SoundId::die_fighter: return "die_fighter";
    case SoundId::die_ship: return "die_ship";
    case SoundId::die_tank_alien: return "die_tank_alien";
    case SoundId::die_fighter_alien: return "die_fighter_alien";
    case SoundId::die_ship_alien: return "die_ship_alien";
    case SoundId::level_up: return "level_up";
    case SoundId::collect_arrow: return "collect_arrow";
    case SoundId::purchase: return "purchase";
    case SoundId::popup_abort: return "popup_abort";
    case SoundId::popup_ok: return "popup_ok";
    case SoundId::screen_open: return "screen_open";
    case SoundId::supply_start: return "supply_start";
    case SoundId::production_start: return "production_start";
    case SoundId::battle_lost: return "battle_lost";
    case SoundId::battle_won: return "battle_won";
    case SoundId::booster_repair: return "booster_repair";
    case SoundId::booster_shield: return "booster_shield";
    case SoundId::booster_spawn: return "booster_spawn";
    case SoundId::booster_speed: return "booster_speed";
    case SoundId::button: return "button";
    case SoundId::officer_tap: return "officer_tap";
    case SoundId::harvest: return "harvest";
    case SoundId::reward: return "reward";
    case SoundId::rent: return "rent";
    case SoundId::bunker_explosion: return "bunker_explosion";
    case SoundId::tower_shot: return "tower_shot";
    }
    // An id without a case ends here with an empty name, so a new id needs its own line above.
    return {};
}

// Reading and writing a switch both take their key from here, which keeps them on the same entry.
std::string_view key_of(AudioSetting setting) { return setting == AudioSetting::music ? "music" : "sound"; }

} // namespace

void play_sound(SoundId sound, int priority, bool loop) {
    if (is_on(AudioSetting::sound)) platform().audio.play(file_of(sound), priority, loop);
}

// Does not ask the switch, so a loop begun while the sound was on can still be ended after it is
// off.
void stop_sound(SoundId sound) { platform().audio.stop(file_of(sound)); }

bool is_sound_playing(SoundId sound) { return platform().audio.is_playing(file_of(sound)); }

bool is_on(AudioSetting setting) { return io_flag(Section::user, key_of(setting)); }

void toggle(AudioSetting setting) {
    io_set(Section::user, key_of(setting), !is_on(setting));
    // is_on reads the store again, so the log shows the state after the flip.
    _log("settings: ", key_of(setting), is_on(setting) ? " on" : " off");
    save();
    // The music is not changed here: the sound manager's alarms look at the stored switch when
    // they fire.
    refresh_music();
}

} // namespace garrison
