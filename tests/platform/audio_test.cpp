#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_log.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <thread>

namespace garrison {
namespace {

void load_and_wait(Audio& audio, AudioGroup group) {
    audio.load(group);
    while (!audio.is_loaded(group)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Audio, WithAllChannelsBusyOnlyAHigherPriorityGetsTheWeakestOne) {
    RecordingAudio audio;
    for (int i = 1; i < Audio::channels; ++i) audio.play("shot " + std::to_string(i), 5, false);
    const Audio::Voice weakest = audio.play("step", 1, false).value();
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
    EXPECT_NE(audio.play("shot", 5, false), std::nullopt);
    EXPECT_EQ(audio.times_played("shot"), 3);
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
