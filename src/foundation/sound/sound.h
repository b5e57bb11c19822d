#pragma once

namespace garrison {

/// The sound effects that are played directly. The battle's crowd of sounds goes through `fight_play_sound`.
enum class SoundId {
    map_explosion = 2,
    die_tank = 4,
    die_fighter,
    die_ship,
    die_tank_alien,
    die_fighter_alien,
    die_ship_alien,
    level_up = 10,
    collect_arrow = 15,
    purchase,
    popup_abort,
    popup_ok,
    screen_open,
    supply_start,
    production_start,
    battle_lost = 23,
    battle_won,
    booster_repair,
    booster_shield,
    booster_spawn,
    booster_speed,
    button = 30,
    officer_tap,
    harvest,
    reward,
    rent,
    bunker_explosion,
    tower_shot = 39,
};

/// Does nothing while the player has the sound off. With all channels busy, the higher priority wins.
void play_sound(SoundId sound, int priority, bool loop = false);
/// Stops every playing of the sound.
void stop_sound(SoundId sound);
bool is_sound_playing(SoundId sound);

/// The player's two audio switches.
enum class AudioSetting { music, sound };

bool is_on(AudioSetting setting);
/// Flips the switch, saves it, and starts or stops the music to match.
void toggle(AudioSetting setting);

} // namespace garrison
