#include "blank_screen_test.h"
#include "foundation/globals.h"
#include "foundation/sound/sound.h"
#include "foundation/sound/sound_manager.h"

namespace garrison {
namespace {

class Sound : public BlankScreenTest {
protected:
    void start_battle() {
        globals().game_running = true;
        go_to(Screen::fight);
        run_frames(3);
    }

    RecordingAudio& audio = machine.audio;
};

TEST_F(Sound, MusicAndLoadedGroupsFollowTheScreen) {
    go_to(Screen::bunker);
    run_frames();
    EXPECT_TRUE(audio.is_playing("music_bunker"));

    start_battle();
    EXPECT_TRUE(audio.is_playing("music_fight"));
    EXPECT_FALSE(audio.is_playing("music_bunker"));

    globals().shop_open_during_fight = true;
    go_to(Screen::shop);
    EXPECT_TRUE(audio.is_loaded(AudioGroup::fight));

    globals().shop_open_during_fight = false;
    go_to(Screen::bunker);
    run_frames();
    EXPECT_TRUE(audio.is_playing("music_bunker"));
    EXPECT_FALSE(audio.is_playing("music_fight") || audio.is_loaded(AudioGroup::fight));
}

TEST_F(Sound, EachKindOfShooterHasThreeVoicesAndAPassSoundsOneShot) {
    start_battle();
    for (int frame = 0; frame < 5; ++frame) {
        fight_play_sound(FightSoundId::shoot_tank);
        run_frames();
    }
    EXPECT_EQ(audio.times_played("fight_single_shot"), 3);

    for (int shot = 0; shot < 4; ++shot) fight_play_sound(FightSoundId::shoot_alien);
    fight_play_sound(FightSoundId::shoot_ship);
    run_frames();
    EXPECT_EQ(audio.times_played("fight_single_shot"), 4);
}

TEST_F(Sound, MovementStopsWithItsRequestsButADeathPlaysOut) {
    start_battle();
    fight_play_sound(FightSoundId::move_ship);
    fight_play_sound(FightSoundId::die_ship_alien);
    run_frames();
    EXPECT_TRUE(audio.is_playing("move_ship"));
    fight_play_sound(FightSoundId::move_tank);
    run_frames();
    EXPECT_FALSE(audio.is_playing("move_ship"));
    EXPECT_TRUE(audio.is_playing("die_ship_alien"));
}

TEST_F(Sound, WithTheSoundOffOnlyMusicIsHeard) {
    toggle(AudioSetting::sound);
    run_frames();
    audio.played.clear();
    start_battle();
    play_sound(SoundId::tower_shot, 1);
    fight_play_sound(FightSoundId::shoot_tank);
    run_frames();
    EXPECT_EQ(audio.played, std::vector<std::string>{"music_fight"});
}

} // namespace
} // namespace garrison
