/*
 * Decides which music plays and mixes the battle's sounds. Requests from the fight only set flags;
 * a mixing pass, run by an alarm, turns them into voices and clears them. Until the audio groups
 * are loaded a polling alarm repeats, and the mixing and music alarms put themselves off. A screen
 * change or a flipped audio switch starts the music decision anew.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/screens/screen.h"
#include "foundation/sound/sound.h"

namespace garrison {
namespace {

constexpr std::string_view music_bunker = "music_bunker";
constexpr std::string_view music_fight = "music_fight";
constexpr std::string_view shot = "fight_single_shot";

struct Movement {
    std::string_view sound;
    int priority;
};
// The position is the kind: it must match the order of the move_ values in FightSoundId, as
// die_sounds must match the die_ values.
constexpr std::array<Movement, 4> movements{
    {{"move_tank", 3}, {"move_fighter", 4}, {"move_ship", 5}, {"move_alien", 5}}};
constexpr std::array die_sounds{SoundId::die_tank,       SoundId::die_fighter,       SoundId::die_ship,
                                SoundId::die_tank_alien, SoundId::die_fighter_alien, SoundId::die_ship_alien};

constexpr int music_priority = 0;
// Shots take 6 to 20: five kinds of shooter with three slots each. They thus rank above movement
// at 3 to 5 and below deaths at 25 to 30.
constexpr int first_shot_priority = 6;
constexpr int first_death_priority = 25;

constexpr int music_retry_frames = 5;
constexpr int mixing_retry_frames = 2;

Audio& audio() { return platform().audio; }

bool on_fight_screen() { return current_screen() == Screen::fight; }

/// Starts or stops a sound so that it plays exactly while it is wanted.
void keep_playing(std::string_view sound, bool wanted, int priority, bool loop) {
    // Nothing to do if the sound already is as wanted. This lets callers repeat the call in every
    // pass without starting the sound over.
    if (wanted == audio().is_playing(sound)) return;
    if (wanted) {
        audio().play(sound, priority, loop);
    } else {
        audio().stop(sound);
    }
}

void keep_music(std::string_view music, bool wanted) {
    // With the music switched off nothing counts as wanted, so a running track is stopped by the
    // same call.
    keep_playing(music, wanted && is_on(AudioSetting::music), music_priority, true);
}

bool ensure_loaded(AudioGroup group) {
    audio().load(group);
    return audio().is_loaded(group);
}

} // namespace

SoundManager::SoundManager() {
    persistent = true;
    audio().load(AudioGroup::music);
    // The first poll; poll_loading starts the alarm again until the groups are ready.
    loading.start();
}

void SoundManager::on_screen_start() {
    if (on_fight_screen() && !ensure_loaded(AudioGroup::fight)) {
        // Makes mix_battle wait, since the fight group may have been unloaded on an earlier
        // screen.
        groups_loaded = false;
        loading.start();
    }
    // A shop opened during the fight keeps the group, as the battle will need it again.
    if (!on_fight_screen() && !globals().shop_open_during_fight) audio().unload(AudioGroup::fight);
    // Ends the other side's track at once; starting the right one is left to the alarms.
    keep_music(on_fight_screen() ? music_bunker : music_fight, false);
    refresh_music();
}

void SoundManager::poll_loading() {
    // Asked for on its own, so that both groups are requested in the same poll even if the music
    // is not ready yet.
    const bool music_loaded = ensure_loaded(AudioGroup::music);
    groups_loaded = ensure_loaded(on_fight_screen() ? AudioGroup::fight : AudioGroup::actions) && music_loaded;
    if (!groups_loaded) loading.start();
}

void SoundManager::decide_bunker_music() {
    if (groups_loaded) {
        keep_music(music_bunker, !on_fight_screen() && current_screen() != Screen::entry);
    } else {
        bunker_music.start(music_retry_frames);
    }
}

// Sorts a request by its place in the enum, testing the highest range first. shoot_rocket is 7 and
// shoot_tank 4, so it lands at shooter 3. The order of the values is therefore part of the logic.
void SoundManager::take_request(FightSoundId request) {
    const auto place_after = [request](FightSoundId first) {
        return static_cast<std::size_t>(request) - static_cast<std::size_t>(first);
    };
    if (request >= FightSoundId::die_tank) {
        die_flags.set(place_after(FightSoundId::die_tank));
    } else if (request >= FightSoundId::shoot_tank) {
        Shooter& shooter = shooters.at(place_after(FightSoundId::shoot_tank));
        // The slots go round: from 0 the requests take 1, 2, 0 and then 1 again. A fourth shot of
        // one kind before the next pass falls on a slot already marked, so a pass starts three at
        // most.
        shooter.last_slot = (shooter.last_slot + 1) % fight_channels;
        shooter.requested.set(shooter.last_slot);
    } else {
        moving.set(place_after(FightSoundId::move_tank));
    }
    // One pending pass serves whatever has been gathered by then.
    if (on_fight_screen() && !mixing.running()) mixing.start();
}

void SoundManager::mix_battle() {
    if (!globals().game_running) return;
    if (!groups_loaded) {
        // The flags are kept, so what was asked for while loading is heard once the groups are
        // ready.
        mixing.start(mixing_retry_frames);
        return;
    }
    keep_music(music_fight, on_fight_screen());
    keep_music(music_bunker, false);
    mix_movement();
    mix_shots();
    mix_deaths();
}

void SoundManager::mix_movement() {
    bool marching = false;
    for (std::size_t kind = 0; kind < movements.size(); ++kind) {
        // Not looped: a march still asked for is started again when its sound has run out, and one
        // no longer asked for is stopped.
        keep_playing(movements[kind].sound, moving[kind], movements[kind].priority, false);
        marching = marching || moving[kind];
    }
    // A request counts for one pass, so the battle has to ask again to keep the sound going.
    moving.reset();
    // Without a request in the next frame no pass would come to end the march, which would sound on to its end.
    if (marching) mixing.start();
}

void SoundManager::mix_shots() {
    for (int slot = 0; slot < fight_channels; ++slot) {
        // For slot 1 the five shooters get 7, 10, 13, 16 and 19, so no two voices share a
        // priority.
        int priority = first_shot_priority + slot;
        for (Shooter& shooter : shooters) {
            std::optional<Audio::Voice>& voice = shooter.voices[slot];
            const bool busy = voice && audio().is_playing(*voice);
            if (shooter.requested[slot] && !busy) voice = audio().play(shot, priority, false);
            // Cleared even when the slot was busy: that shot is dropped, not played late.
            shooter.requested.reset(slot);
            priority += fight_channels;
        }
    }
}

void SoundManager::mix_deaths() {
    for (std::size_t kind = 0; kind < die_sounds.size(); ++kind) {
        // Two tanks lost before the same pass make one sound, and a death sound still running is
        // not doubled.
        if (die_flags[kind] && !is_sound_playing(die_sounds[kind])) {
            play_sound(die_sounds[kind], first_death_priority + static_cast<int>(kind));
        }
    }
    die_flags.reset();
}

void refresh_music() {
    for (SoundManager& manager : all<SoundManager>()) {
        manager.mixing.start();
        manager.bunker_music.start();
    }
}

void fight_play_sound(FightSoundId request) {
    // Dropped before any flag is set, so once the sound is off a running march gets no new request
    // and the next pass ends it.
    if (!is_on(AudioSetting::sound)) return;
    if (auto* manager = first<SoundManager>()) manager->take_request(request);
}

} // namespace garrison
