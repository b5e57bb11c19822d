#include "platform/sdl/mixer_audio.h"

#include "platform/console.h"
#include "platform/sdl/background.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <utility>

namespace garrison {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024;

// Long enough that no jump is heard, short enough that a stop still sounds like one.
constexpr double effect_fade_seconds = 0.015;
constexpr double output_fade_seconds = 0.015;
// SDL_mixer fades music in steps of one buffer, so these take several buffers.
constexpr int music_fade_in_ms = 150;
constexpr int music_fade_out_ms = 250;
/// A fading channel is halted after this, when its fade has long reached silence.
constexpr int fade_expiry_ms = 80;
/// An unloaded group is freed after so many frames, when its sounds have faded.
constexpr std::uint64_t retire_frames = 10;

const char* folder_name(AudioGroup group) {
    switch (group) {
    case AudioGroup::fight: return "fight";
    case AudioGroup::music: return "music";
    case AudioGroup::actions: return "actions";
    }
    return "";
}

/// Moves the gain towards the target by `step` a frame of the stream and applies it.
float glide(std::span<Sint16> samples, int speakers, float gain, float target, float step) {
    for (std::size_t first = 0; first + speakers <= samples.size(); first += speakers) {
        gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
        for (Sint16& sample : samples.subspan(first, speakers)) sample = static_cast<Sint16>(sample * gain);
    }
    return gain;
}

std::span<Sint16> samples_of(void* stream, int length) {
    return {static_cast<Sint16*>(stream), static_cast<std::size_t>(length) / sizeof(Sint16)};
}

} // namespace

MixerAudio::MixerAudio(std::string folder, DebugLog* log)
    : folder(std::move(folder)), log(log),
      device_open(subsystem && Mix_OpenAudio(sample_rate, AUDIO_S16SYS, stereo, buffer_samples) == 0) {
    if (!device_open) return;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(channels);
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &speakers);
    // The format is asked for without room for change, so the fades can take it as 16-bit samples.
    note(std::to_string(rate) + " Hz, " + std::to_string(speakers) + " channels, " +
         std::to_string(SDL_AUDIO_BITSIZE(format)) + (SDL_AUDIO_ISFLOAT(format) ? "-bit float" : "-bit") +
         (SDL_AUDIO_ISBIGENDIAN(format) ? " big-endian" : " little-endian"));
    Mix_SetPostMix(&MixerAudio::fade_output, this);
}

MixerAudio::~MixerAudio() {
    groups.clear();
    retired.clear();
    if (!device_open) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerAudio::load(AudioGroup group) {
    if (!groups.contains(group)) groups[group] = in_background([this, group] { return read_group(group); });
}

void MixerAudio::unload(AudioGroup group) {
    const auto found = groups.find(group);
    if (found == groups.end()) return;
    if (is_loaded(group) && device_open) {
        if (group == AudioGroup::music && music_channel) halt_channel(*music_channel);
        for (int channel = 0; channel < channels; ++channel) {
            const Mix_Chunk* chunk = Mix_Playing(channel) ? Mix_GetChunk(channel) : nullptr;
            const auto holds = [chunk](const auto& entry) { return entry.second.effect.get() == chunk; };
            if (chunk && std::ranges::any_of(found->second.get(), holds)) halt_channel(channel);
        }
    }
    retired.push_back({std::move(found->second), frames_counted() + retire_frames});
    groups.erase(found);
}

bool MixerAudio::is_loaded(AudioGroup group) const {
    const auto found = groups.find(group);
    return found != groups.end() && found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void MixerAudio::pause_all() {
    pause_everything();
    note("paused");
}

void MixerAudio::resume_all() {
    std::bitset<channels> busy_and_paused;
    for (int channel = 0; channel < channels; ++channel)
        busy_and_paused[channel] = channel_busy(channel) && channel_paused(channel);
    resume(busy_and_paused);
    note("resumed");
}

void MixerAudio::suspend() {
    for (int channel = 0; channel < channels; ++channel) {
        suspended[channel] = channel_busy(channel) && !channel_paused(channel);
    }
    pause_everything();
    note("suspended");
}

void MixerAudio::pause_everything() {
    for (int channel = 0; channel < channels; ++channel) pause_channel(channel, true);
    quiet = true;
    if (!device_open) return;
    const std::scoped_lock lock(handover);
    // A piece that fades out for the next one is not heard now, and would only sound again after the pause.
    waiting.halt_old_music = !music_channel && Mix_PlayingMusic();
    waiting.due = true;
    output_target = 0;
}

void MixerAudio::wake() {
    resume(std::exchange(suspended, {}));
    note("woken");
}

void MixerAudio::resume(std::bitset<channels> channels_paused) {
    quiet = false;
    if (channels_paused.none()) return;
    // What plays on meanwhile dips for a moment, so that nothing comes back with a jump.
    for (int channel = 0; channel < channels; ++channel) {
        if (channels_paused[channel]) pause_channel(channel, false);
    }
    const std::scoped_lock lock(handover);
    waiting.due = true;
    output_target = 0;
}

void MixerAudio::end_frame() {
    count_frame();
    if (next_music && !quiet && !Mix_PlayingMusic()) {
        start_music(*next_music->music, next_music->loop);
        next_music.reset();
    }
    std::erase_if(retired, [this](const Retired& group) { return frames_counted() >= group.until_frame; });
}

bool MixerAudio::start_channel(int channel, std::string_view name, bool loop) {
    const Sound* sound = find_sound(name);
    if (!sound) return false;
    if (channel == music_channel) {
        halt_channel(channel);
    } else if (device_open) {
        forget_waiting(channel);
        Mix_HaltChannel(channel); // The channel goes to a sound of a higher priority at once.
    }
    fading.reset(channel);
    if (sound->effect) {
        if (Mix_PlayChannel(channel, sound->effect.get(), loop ? -1 : 0) < 0) return false;
        const double seconds = static_cast<double>(sound->effect->alen) / (rate * speakers * sizeof(Sint16));
        note("starts " + std::string(name) + " on " + std::to_string(channel) + " for " + std::to_string(seconds) +
             " s");
        return true;
    }
    music_channel = channel;
    if (Mix_PlayingMusic()) {
        next_music = NextMusic{sound->music.get(), loop}; // The last piece is still fading out.
    } else if (!start_music(*sound->music, loop)) {
        music_channel.reset();
        return false;
    }
    note("starts " + std::string(name) + " on " + std::to_string(channel));
    return true;
}

bool MixerAudio::start_music(Mix_Music& music, bool loop) {
    {
        const std::scoped_lock lock(handover);
        waiting.halt_old_music = false;
    }
    return Mix_FadeInMusic(&music, loop ? -1 : 1, music_fade_in_ms) == 0;
}

void MixerAudio::halt_channel(int channel) {
    if (!device_open) return;
    if (channel == music_channel) {
        note("stops channel " + std::to_string(channel));
        const bool was_paused = channel_paused(channel);
        forget_waiting(channel);
        next_music.reset();
        music_channel.reset();
        // Paused, it is not heard, or is being faded out with the whole output.
        if (was_paused) {
            Mix_HaltMusic();
        } else {
            Mix_FadeOutMusic(music_fade_out_ms);
        }
        return;
    }
    if (!channel_busy(channel)) return;
    note("stops channel " + std::to_string(channel));
    if (channel_paused(channel)) {
        forget_waiting(channel);
        Mix_HaltChannel(channel);
        return;
    }
    fading.set(channel);
    channel_gain[channel] = 1;
    Mix_RegisterEffect(channel, &MixerAudio::fade_channel, nullptr, this);
    Mix_ExpireChannel(channel, fade_expiry_ms);
}

bool MixerAudio::channel_busy(int channel) const {
    if (!device_open || channel < 0) return false;
    if (channel == music_channel) return next_music || Mix_PlayingMusic();
    return !fading[channel] && Mix_Playing(channel);
}

void MixerAudio::pause_channel(int channel, bool pause) {
    if (!channel_busy(channel) || paused[channel] == pause) return;
    paused[channel] = pause;
    const std::scoped_lock lock(handover);
    if (channel == music_channel) {
        waiting.pause_music = pause;
    } else {
        waiting.pause[channel] = pause;
        waiting.resume[channel] = !pause;
    }
}

void MixerAudio::forget_waiting(int channel) {
    paused.reset(channel);
    const std::scoped_lock lock(handover);
    if (channel == music_channel) waiting.pause_music.reset();
    waiting.pause.reset(channel);
    waiting.resume.reset(channel);
}

void MixerAudio::at_silence() {
    const std::unique_lock lock(handover, std::try_to_lock);
    if (!lock || !waiting.due) return; // The game holds it for a moment; the next buffer comes soon.
    // SDL's lock on the device, which these take, is held by this thread already and lets it in again.
    for (int channel = 0; channel < channels; ++channel) {
        if (waiting.pause[channel] && !Mix_Paused(channel)) Mix_Pause(channel);
        if (waiting.resume[channel] && Mix_Paused(channel)) Mix_Resume(channel);
    }
    if (waiting.pause_music) *waiting.pause_music ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (waiting.halt_old_music && Mix_PlayingMusic()) Mix_HaltMusic();
    waiting = {};
    output_target = 1;
}

void SDLCALL MixerAudio::fade_channel(int channel, void* stream, int length, void* self) {
    auto& mixer = *static_cast<MixerAudio*>(self);
    const auto step = static_cast<float>(1 / (mixer.rate * effect_fade_seconds));
    mixer.channel_gain[channel] =
        glide(samples_of(stream, length), mixer.speakers, mixer.channel_gain[channel], 0, step);
}

void SDLCALL MixerAudio::fade_output(void* self, Uint8* stream, int length) {
    auto& mixer = *static_cast<MixerAudio*>(self);
    const float gain = mixer.output_gain;
    const float target = mixer.output_target;
    if (gain == 1 && target == 1) {
        mixer.output_gain = 1;
        return;
    }
    const auto step = static_cast<float>(1 / (mixer.rate * output_fade_seconds));
    mixer.output_gain = glide(samples_of(stream, length), mixer.speakers, gain, target, step);
    if (mixer.output_gain == 0 && target == 0) mixer.at_silence();
}

int MixerAudio::voices() const { return device_open ? Mix_Playing(-1) + Mix_PlayingMusic() : 0; }

void MixerAudio::note(const std::string& what) const {
    if (log && log->enabled()) {
        log->write("audio: frame " + std::to_string(frames_counted()) + ", " + std::to_string(voices()) +
                   " voices: " + what);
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
