#include "blank_screen_test.h"
#include "foundation/globals.h"
#include "foundation/screens/screen.h"
#include "foundation/sound/sound.h"
#include "foundation/sound/sound_manager.h"

namespace garrison {
namespace {

constexpr std::string_view music_bunker = "music_bunker";
constexpr std::string_view music_fight = "music_fight";

/// The piece that a player should hear, by the game's rules: the battle has its own, the entry screen none, every
/// other screen the bunker's; with the music off, none.
std::optional<std::string_view> piece_for(Screen screen) {
    if (!is_on(AudioSetting::music) || screen == Screen::entry) return std::nullopt;
    return screen == Screen::fight ? music_fight : music_bunker;
}

/// Listens to the music and holds it to `piece_for`: the right piece, and at the right place in it. A piece carries
/// on across screens that share it, and starts from its beginning where the piece changes.
class MusicEar {
public:
    /// Takes what plays now for the place to start from.
    explicit MusicEar(HeadlessGame& game)
        : game(game), piece(piece_for(current_screen())), last_frame(game.machine.clock.frames_counted()) {
        if (piece) since_change = game.machine.audio.heard_for(*piece).value_or(0);
    }

    /// Runs the frames, listening after each. False, with a failure, at the first that sounds wrong.
    bool hear(double seconds, const std::string& where) {
        for (int frame = 0; frame < frames(seconds); ++frame) {
            game.frames();
            if (const std::string wrong = listen(); !wrong.empty()) {
                ADD_FAILURE() << where << ", " << frame + 1 << " frames in: " << wrong;
                return false;
            }
        }
        return true;
    }

private:
    /// A piece starts in the frame after the one that asks for it.
    static constexpr int start_frames = 2;

    std::string listen() {
        const std::int64_t now = game.machine.clock.frames_counted();
        const auto elapsed = static_cast<int>(now - std::exchange(last_frame, now));
        since_change += elapsed;
        if (const std::optional<std::string_view> wanted = piece_for(current_screen()); wanted != piece) {
            // It changed in one of the frames since the last listen.
            piece = wanted;
            slack = since_change = elapsed;
        }
        if (since_change < slack + start_frames) return "";
        std::string wrong;
        for (const std::string_view each : {music_bunker, music_fight}) {
            const std::optional<int> heard = game.machine.audio.heard_for(each);
            if (each != piece) {
                if (heard) wrong += std::string(each) + " plays; ";
            } else if (!heard) {
                wrong += std::string(each) + " is silent; ";
            } else if (*heard > since_change || *heard < since_change - slack - start_frames) {
                wrong += std::string(each) + " is " + std::to_string(*heard) + " frames in, should be " +
                         std::to_string(since_change - slack - start_frames) + " to " + std::to_string(since_change) +
                         "; ";
            }
        }
        return wrong;
    }

    HeadlessGame& game;
    std::optional<std::string_view> piece;
    std::int64_t last_frame;
    int since_change = 0; ///< Frames since the piece became the one to hear, at most.
    int slack = 0;        ///< By which that may be too many.
};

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

TEST_F(Sound, EachPieceLoopsOnPastItsOwnLength) {
    MusicEar ear(player);
    go_to(Screen::bunker);
    const double bunker_piece = *audio.length_of(music_bunker) / static_cast<double>(frame_rate);
    EXPECT_TRUE(ear.hear(bunker_piece + 2, "in the bunker"));

    start_battle();
    const double fight_piece = *audio.length_of(music_fight) / static_cast<double>(frame_rate);
    EXPECT_TRUE(ear.hear(fight_piece + 2, "in the battle"));
    EXPECT_EQ(audio.times_played(music_bunker), 1);
    EXPECT_EQ(audio.times_played(music_fight), 1);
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

/// The real screens, one after another, as a player reaches them.
class MusicOverAWalk : public GameTest {
protected:
    MusicOverAWalk() { start_in_bunker(); }
};

TEST_F(MusicOverAWalk, TheBunkersPieceCarriesOnAcrossTheScreensThatShareIt) {
    MusicEar ear(player);
    ASSERT_TRUE(ear.hear(1, "in the bunker"));
    for (const Screen screen : {Screen::map, Screen::quests, Screen::bunker, Screen::shop, Screen::achievements,
                                Screen::map, Screen::sort, Screen::bunker}) {
        go_to(screen);
        if (!ear.hear(1.5, "on the " + std::string(spelling(screen)) + " screen")) break;
    }
    EXPECT_EQ(machine.audio.times_played(music_bunker), 1);

    toggle(AudioSetting::music);
    EXPECT_TRUE(ear.hear(1, "with the music off"));
    toggle(AudioSetting::music);
    go_to(Screen::map);
    EXPECT_TRUE(ear.hear(1, "on the map with the music on again"));
    EXPECT_EQ(machine.audio.times_played(music_bunker), 2);
}

} // namespace
} // namespace garrison
