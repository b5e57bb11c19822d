/*
 * Exercises two kinds of audio output. The first tests step a RecordingAudio by hand with
 * advance_frame, so its time passes only when a test says so. One test then measures its lengths
 * against what SDL_mixer decodes from the game's own sound files, and the last ones run MixerAudio
 * on a chosen SDL driver. There the driver must be named before the audio opens, and a group must
 * be loaded and waited for before its sounds can play.
 */
#include "dev/temporary_folder.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_log.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace garrison {
namespace {

// Polls because load may return before the group is ready. There is no deadline: the caller gets
// on only once is_loaded turns true.
void load_and_wait(Audio& audio, AudioGroup group) {
    audio.load(group);
    while (!audio.is_loaded(group)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Audio, WithAllChannelsBusyOnlyAHigherPriorityGetsTheWeakestOne) {
    RecordingAudio audio;
    // Takes all channels but one. Each name differs, since a name repeated within a frame would
    // take no second channel.
    for (int i = 1; i < Audio::channels; ++i) audio.play("shot " + std::to_string(i), 5, false);
    const Audio::Voice weakest = audio.play("step", 1, false).value();
    // An equal priority is not enough: 1 against 1 is refused, while 9 against 1 takes the channel
    // and ends the step.
    EXPECT_FALSE(audio.play("other step", 1, false));
    EXPECT_TRUE(audio.play("blast", 9, false));
    EXPECT_FALSE(audio.is_playing(weakest));
}

TEST(Audio, ASoundAskedForAgainInItsFirstFrameIsNotStartedTwice) {
    RecordingAudio audio;
    const Audio::Voice first = audio.play("shot", 5, false).value();
    EXPECT_EQ(audio.play("shot", 9, false), first);
    EXPECT_NE(audio.play("blast", 5, false), first);
    EXPECT_EQ(audio.played, (std::vector<std::string>{"shot", "blast"}));

    audio.advance_frame();
    EXPECT_NE(audio.play("shot", 5, false), first);
    audio.stop("shot");
    // After a stop the sound may start again within the same frame. The three starts are the first
    // one, the one after the frame advanced and this one.
    EXPECT_NE(audio.play("shot", 5, false), std::nullopt);
    EXPECT_EQ(audio.times_played("shot"), 3);
}

/// A PCM wave of silence, 16-bit mono.
std::string wave(int rate, int samples) {
    // Lowest byte first, as RIFF wants it: field(8000, 4) gives 40 1f 00 00 in hex.
    const auto field = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xff);
        return text;
    };
    const std::string data(static_cast<std::size_t>(samples) * 2, '\0');
    const std::string format =
        field(1, 2) + field(1, 2) + field(rate, 4) + field(rate * 2, 4) + field(2, 2) + field(16, 2);
    // The LIST chunk states 3 bytes but takes 4, as RIFF pads chunks to an even length. A reader
    // that forgets the padding looks for the data chunk one byte too early.
    const std::string chunks = "fmt " + field(16, 4) + format + "LIST" + field(3, 4) + "abc" + std::string(1, '\0') +
                               "data" + field(data.size(), 4) + data;
    return "RIFF" + field(4 + chunks.size(), 4) + "WAVE" + chunks;
}

TEST(Audio, TheStandInPlaysASoundOfALoadedGroupForTheLengthOfItsFile) {
    TemporaryFolder sounds;
    std::filesystem::create_directory(sounds / "actions");
    // 6000 samples at 8000 a second last 0.75 seconds. The temporary stream closes the file at the
    // end of the statement, so it is whole before load reads it.
    std::ofstream(sounds / "actions/beep.wav") << wave(8000, 6000);
    std::ofstream(sounds / "actions/broken.ogg") << "OggS and nothing more";
    RecordingAudio audio(sounds.path());
    EXPECT_FALSE(audio.play("beep", 1, false));

    audio.load(AudioGroup::actions);
    EXPECT_EQ(audio.length_of("beep"), frames(0.75));
    EXPECT_FALSE(audio.play("broken", 1, false));
    const Audio::Voice beep = audio.play("beep", 1, false).value();
    audio.pause_all();
    audio.advance_frame();
    audio.resume_all();
    // Starts at 1 to stop one frame short of the end. The frame that went by during the pause must
    // not count as heard.
    for (int frame = 1; frame < frames(0.75); ++frame) audio.advance_frame();
    EXPECT_EQ(audio.heard_for("beep"), frames(0.75) - 1);
    audio.advance_frame();
    EXPECT_FALSE(audio.is_playing(beep));

    audio.play("beep", 1, true);
    for (int frame = 0; frame < frames(2); ++frame) audio.advance_frame();
    EXPECT_TRUE(audio.is_playing("beep"));
    audio.unload(AudioGroup::actions);
    EXPECT_FALSE(audio.is_playing("beep"));
}

TEST(Audio, TheStandInsLengthsAreThoseThatTheMixerDecodes) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SdlSubsystem device(SDL_INIT_AUDIO);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
    RecordingAudio audio(resource_folder() + "/sounds");
    const std::pair<AudioGroup, std::string_view> groups[] = {
        {AudioGroup::actions, "actions"}, {AudioGroup::fight, "fight"}, {AudioGroup::music, "music"}};
    int sounds = 0;
    for (const auto& [group, folder] : groups) {
        audio.load(group);
        for (const auto& file :
             std::filesystem::directory_iterator(resource_folder() + "/sounds/" + std::string(folder))) {
            double seconds = 0;
            if (group == AudioGroup::music) {
                const SdlHandle<Mix_Music, Mix_FreeMusic> music(Mix_LoadMUS(file.path().c_str()));
                seconds = Mix_MusicDuration(music.get());
            } else {
                const SdlHandle<Mix_Chunk, Mix_FreeChunk> effect(Mix_LoadWAV(file.path().c_str()));
                // alen counts bytes in the opened format, 2 channels of 2 bytes each: 176400 bytes
                // make one second.
                seconds = effect->alen / (44100.0 * 2 * 2);
            }
            EXPECT_NEAR(audio.length_of(file.path().stem().string()).value_or(0), seconds * frame_rate, 0.5)
                << file.path();
            ++sounds;
        }
    }
    EXPECT_GT(sounds, 30);
    Mix_CloseAudio();
}

TEST(Audio, TheMixerPlaysLoadedGroupsOnly) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(resource_folder() + "/sounds");
    EXPECT_FALSE(audio.play("button", 1, true));
    load_and_wait(audio, AudioGroup::actions);
    load_and_wait(audio, AudioGroup::music);
    const Audio::Voice music = audio.play("music_bunker", 1, true).value();
    const Audio::Voice effect = audio.play("button", 1, true).value();

    audio.pause_all();
    EXPECT_TRUE(audio.is_playing(music) && audio.is_playing(effect));
    audio.stop("music_bunker");
    EXPECT_FALSE(audio.is_playing(music));
    EXPECT_TRUE(audio.is_playing(effect));
    audio.unload(AudioGroup::actions);
    EXPECT_FALSE(audio.is_playing(effect));
}

TEST(Audio, AStoppedEffectKeepsItsChannelForItsFadeWhileOthersAreFree) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    RecordingLog log(false);
    MixerAudio audio(resource_folder() + "/sounds", &log);
    load_and_wait(audio, AudioGroup::actions);
    audio.play("rent", 1, false);
    // The fading sound still holds channel 0, so the next one has to go to channel 1.
    audio.stop("rent");
    audio.play("harvest", 1, false);
    EXPECT_TRUE(log.mentions("starts rent on 0"));
    EXPECT_TRUE(log.mentions("starts harvest on 1"));
}

TEST(Audio, WithoutADeviceGroupsStillFinishLoading) {
    SDL_setenv("SDL_AUDIODRIVER", "none", 1);
    MixerAudio audio(resource_folder() + "/sounds");
    load_and_wait(audio, AudioGroup::music);
    EXPECT_FALSE(audio.play("music_bunker", 1, true));
}

} // namespace
} // namespace garrison
