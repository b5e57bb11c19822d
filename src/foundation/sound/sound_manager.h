#pragma once

#include "engine/actor.h"
#include "engine/platform.h"

#include <array>
#include <bitset>

namespace garrison {

/// What the battle asks to be heard.
enum class FightSoundId {
    move_tank,
    move_fighter,
    move_ship,
    move_alien,
    shoot_tank,
    shoot_fighter,
    shoot_ship,
    shoot_rocket,
    shoot_alien,
    die_tank,
    die_fighter,
    die_ship,
    die_tank_alien,
    die_fighter_alien,
    die_ship_alien,
};

/// Loads the audio that a screen needs, plays its music, and boils the battle's many requests down to a few voices.
class SoundManager final : public Actor {
public:
    SoundManager();

    /// Whether the audio groups of the current screen are ready.
    bool loaded() const { return groups_loaded; }

private:
    friend void refresh_music();
    friend void fight_play_sound(FightSoundId request);

    static constexpr int fight_channels = 3;

    /// The voices that one kind of shooter uses in turn.
    struct Shooter {
        std::bitset<fight_channels> requested;
        std::array<std::optional<Audio::Voice>, fight_channels> voices;
        int last_slot = 0;
    };

    void on_screen_start() override;

    void take_request(FightSoundId request);
    void poll_loading();
    void decide_bunker_music();
    void mix_battle();
    void mix_movement();
    void mix_shots();
    void mix_deaths();

    bool groups_loaded = false;
    std::bitset<4> moving;
    std::array<Shooter, 5> shooters;
    std::bitset<6> die_flags;

    Alarm loading{this, &SoundManager::poll_loading};
    // In this order: the mixing pass silences the bunker music, which then gets its say.
    Alarm mixing{this, &SoundManager::mix_battle};
    Alarm bunker_music{this, &SoundManager::decide_bunker_music};
};

/// Decides in the next frame which music should play.
void refresh_music();
/// Heard from the next frame on. A movement sound lasts while it is asked for in every frame.
void fight_play_sound(FightSoundId request);

} // namespace garrison
