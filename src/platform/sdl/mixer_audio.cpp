#include "platform/sdl/mixer_audio.h"

#include "platform/console.h"
#include "platform/sdl/background.h"

#include <filesystem>

namespace garrison {
namespace {

constexpr int sample_rate = 44100;
constexpr int speakers = 2;
constexpr int buffer_samples = 1024;

const char* folder_name(AudioGroup group) {
    switch (group) {
    case AudioGroup::fight: return "fight";
    case AudioGroup::music: return "music";
    case AudioGroup::actions: return "actions";
    }
    return "";
}

} // namespace

MixerAudio::MixerAudio(std::string folder)
    : folder(std::move(folder)),
      device_open(subsystem && Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, speakers, buffer_samples) == 0) {
    if (!device_open) return;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(channels);
}

MixerAudio::~MixerAudio() {
    groups.clear();
    if (!device_open) return;
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerAudio::load(AudioGroup group) {
    if (!groups.contains(group)) groups[group] = in_background([this, group] { return read_group(group); });
}

bool MixerAudio::is_loaded(AudioGroup group) const {
    const auto found = groups.find(group);
    return found != groups.end() && found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void MixerAudio::pause_all() {
    for (int channel = 0; channel < channels; ++channel) pause_channel(channel, true);
}

void MixerAudio::resume_all() {
    for (int channel = 0; channel < channels; ++channel) pause_channel(channel, false);
}

void MixerAudio::suspend() {
    for (int channel = 0; channel < channels; ++channel) {
        suspended[channel] = channel_busy(channel) && !channel_paused(channel);
    }
    pause_all();
}

void MixerAudio::wake() {
    for (int channel = 0; channel < channels; ++channel) {
        if (suspended[channel]) pause_channel(channel, false);
    }
    suspended.reset();
}

bool MixerAudio::start_channel(int channel, std::string_view name, bool loop) {
    const Sound* sound = find_sound(name);
    if (!sound) return false;
    halt_channel(channel);
    if (sound->effect) return Mix_PlayChannel(channel, sound->effect.get(), loop ? -1 : 0) >= 0;
    music_channel = channel;
    return Mix_PlayMusic(sound->music.get(), loop ? -1 : 1) == 0;
}

void MixerAudio::halt_channel(int channel) {
    if (channel == music_channel) {
        Mix_HaltMusic();
        music_channel.reset();
    } else if (device_open) {
        Mix_HaltChannel(channel);
    }
}

bool MixerAudio::channel_busy(int channel) const {
    return device_open && (channel == music_channel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

bool MixerAudio::channel_paused(int channel) const {
    return (channel == music_channel ? Mix_PausedMusic() : Mix_Paused(channel)) != 0;
}

void MixerAudio::pause_channel(int channel, bool paused) {
    if (!channel_busy(channel)) return;
    if (channel == music_channel) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

MixerAudio::Sounds MixerAudio::read_group(AudioGroup group) const {
    Sounds sounds;
    if (!device_open) return sounds;
    const std::string group_folder = folder + "/" + folder_name(group);
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(group_folder, error)) {
        Sound sound;
        if (group == AudioGroup::music) {
            sound.music.reset(Mix_LoadMUS(file.path().c_str()));
        } else {
            sound.effect.reset(Mix_LoadWAV(file.path().c_str()));
        }
        if (sound.music || sound.effect) {
            sounds.emplace(file.path().stem(), std::move(sound));
        } else {
            report_problem(sdl_error("cannot load " + file.path().string()).what());
        }
    }
    if (error) report_problem("cannot read the sounds in " + group_folder + ": " + error.message());
    return sounds;
}

const MixerAudio::Sound* MixerAudio::find_sound(std::string_view name) const {
    for (const auto& [group, loading] : groups) {
        if (!is_loaded(group)) continue;
        const Sounds& sounds = loading.get();
        if (const auto found = sounds.find(name); found != sounds.end()) return &found->second;
    }
    return nullptr;
}

} // namespace garrison
