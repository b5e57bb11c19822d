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
/// An unloaded group is freed after so many frames, when its sounds have faded.
constexpr std::uint64_t retire_frames = 10;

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
    Mix_SetPostMix(&MixerAudio::after_mix, this);
}

MixerAudio::~MixerAudio() {
    if (device_open) {
        // From here on the mixer's thread carries out nothing, and so names none of the sounds freed below.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    groups.clear();
    retired.clear();
    if (!device_open) return;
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
        const Sounds& sounds = found->second.get();
        const auto holds = [&sounds](const void* sound) {
            return std::ranges::any_of(sounds, [sound](const auto& entry) {
                return entry.second.effect.get() == sound || entry.second.music.get() == sound;
            });
        };
        if (music && holds(music->piece)) halt_channel(music->channel);
        for (int channel = 0; channel < channels; ++channel) {
            if (asked[channel].effect && holds(asked[channel].effect)) halt_channel(channel);
        }
    }
    retired.push_back({std::move(found->second), frames_counted() + retire_frames, requests_made});
    groups.erase(found);
}

bool MixerAudio::is_loaded(AudioGroup group) const {
    const auto found = groups.find(group);
    return found != groups.end() && found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void MixerAudio::pause_all() {
    pause_or_resume(busy_and_paused(false), true);
    note("paused");
}

void MixerAudio::resume_all() {
    pause_or_resume(busy_and_paused(true), false);
    note("resumed");
}

void MixerAudio::suspend() {
    suspended = busy_and_paused(false);
    pause_or_resume(suspended, true);
    note("suspended");
}

void MixerAudio::wake() {
    pause_or_resume(std::exchange(suspended, {}), false);
    note("woken");
}

std::bitset<Audio::channels> MixerAudio::busy_and_paused(bool paused) const {
    std::bitset<channels> which;
    for (int channel = 0; channel < channels; ++channel)
        which[channel] = channel_busy(channel) && asked[channel].paused == paused;
    return which;
}

void MixerAudio::pause_or_resume(std::bitset<channels> which, bool pause) {
    if (which.none()) return;
    PauseOrResume request{which, false, pause};
    for (int channel = 0; channel < channels; ++channel) {
        if (which[channel]) asked[channel].paused = pause;
    }
    if (music && which[music->channel]) {
        // Music that waits for the last piece is not SDL's yet; that piece stops at the silence.
        request.effects.reset(music->channel);
        request.music = music->asked;
    }
    ask(request);
    // Music that waits for the last piece starts only after the resume.
    if (!pause) start_waiting_music();
}

void MixerAudio::end_frame() {
    count_frame();
    start_waiting_music();
    std::erase_if(retired, [this](const Retired& group) {
        return frames_counted() >= group.until_frame && !waits(group.last_request);
    });
}

void MixerAudio::start_waiting_music() {
    if (!music || music->asked || asked[music->channel].paused) return;
    if (waits(last_music_request) || Mix_PlayingMusic()) return; // The last piece is still fading out.
    ask(PlayMusic{music->piece, music->loop});
    music->asked = true;
    last_music_request = requests_made;
}

bool MixerAudio::settling() const { return requests_made > requests_done || effects_fading; }

void MixerAudio::ask(Request request) {
    const std::scoped_lock lock(handover);
    handed.push_back(request);
    ++requests_made;
}

bool MixerAudio::start_channel(int channel, std::string_view name, bool loop) {
    const Sound* sound = find_sound(name);
    if (!sound) return false;
    if (is_music(channel)) halt_channel(channel); // An effect of a higher priority takes the music's channel.
    suspended.reset(channel);
    if (sound->effect) {
        ask(PlayEffect{channel, sound->effect.get(), loop});
        asked[channel] = {.effect = sound->effect.get(), .last_request = requests_made};
        const double seconds = static_cast<double>(sound->effect->alen) / (rate * speakers * sizeof(Sint16));
        note("starts " + std::string(name) + " on " + std::to_string(channel) + " for " + std::to_string(seconds) +
             (loop ? " s, looped" : " s"));
        return true;
    }
    if (music) halt_channel(music->channel); // One piece at a time.
    // An effect that still fades out on this channel fades on: the music is no channel's.
    asked[channel].effect = nullptr;
    asked[channel].paused = false;
    music = Music{channel, sound->music.get(), loop};
    start_waiting_music();
    note("starts " + std::string(name) + " on " + std::to_string(channel) + (loop ? ", looped" : ""));
    return true;
}

void MixerAudio::halt_channel(int channel) {
    if (!device_open) return;
    if (is_music(channel)) {
        note("stops channel " + std::to_string(channel));
        if (music->asked) {
            ask(StopMusic{});
            last_music_request = requests_made;
        }
        music.reset();
        asked[channel].paused = false;
        suspended.reset(channel);
        return;
    }
    if (!channel_busy(channel)) return;
    note("stops channel " + std::to_string(channel));
    ask(StopEffect{channel});
    asked[channel] = {.fading = true, .last_request = requests_made};
    suspended.reset(channel);
}

bool MixerAudio::channel_busy(int channel) const {
    if (!device_open || channel < 0) return false;
    if (is_music(channel)) return !music->asked || waits(last_music_request) || Mix_PlayingMusic();
    const Channel& state = asked[channel];
    return state.effect && (waits(state.last_request) || Mix_Playing(channel));
}

bool MixerAudio::channel_fading(int channel) const {
    const Channel& state = asked[channel];
    return device_open && state.fading && (waits(state.last_request) || Mix_Playing(channel));
}

std::optional<float> MixerAudio::fade_level(int channel) const {
    if (!fading_out[channel]) return std::nullopt;
    return channel_gain[channel];
}

void SDLCALL MixerAudio::after_mix(void* self, Uint8* stream, int length) {
    static_cast<MixerAudio*>(self)->on_mixer_thread(samples_of(stream, length));
}

void MixerAudio::on_mixer_thread(std::span<Sint16> samples) {
    if (const std::unique_lock lock(handover, std::try_to_lock); lock) {
        // Otherwise the game holds it for a moment, and the next buffer comes soon.
        taken.insert(taken.end(), handed.begin(), handed.end());
        handed.clear();
    }
    std::uint64_t done = 0;
    const auto carry_out_front = [this, &done](bool silent) {
        carry_out(taken.front(), silent);
        taken.pop_front();
        ++done;
    };
    // SDL's lock on the device, which the requests take, is held by this thread already and lets it in again.
    while (!taken.empty() && !std::holds_alternative<PauseOrResume>(taken.front())) carry_out_front(false);

    // What waits for silence holds up the requests after it: the output fades out for them, then back in.
    const float target = taken.empty() ? 1 : 0;
    float gain = output_gain;
    if (gain != 1 || target != 1) {
        const auto step = static_cast<float>(1 / (rate * output_fade_seconds));
        gain = glide(samples, speakers, gain, target, step);
    }
    if (gain == 0 && !taken.empty()) {
        halt_fades();
        while (!taken.empty()) carry_out_front(true);
    }
    output_gain = gain;

    for (int channel = 0; channel < channels; ++channel) {
        if (!fading_out[channel] || (channel_gain[channel] > 0 && Mix_Playing(channel))) continue;
        Mix_HaltChannel(channel); // Faded out; its effect goes with it.
        fading_out.reset(channel);
    }
    effects_fading = fading_out.any();
    requests_done += done;
}

void MixerAudio::carry_out(const Request& request, bool silent) {
    if (const auto* play = std::get_if<PlayEffect>(&request)) {
        // The channel goes to a sound of a higher priority, or one that cuts a fade, at once.
        Mix_HaltChannel(play->channel);
        fading_out.reset(play->channel);
        Mix_PlayChannel(play->channel, play->chunk, play->loop ? -1 : 0);
    } else if (const auto* stop = std::get_if<StopEffect>(&request)) {
        if (!Mix_Playing(stop->channel)) return;
        if (silent || Mix_Paused(stop->channel)) {
            Mix_HaltChannel(stop->channel); // Not heard now.
            fading_out.reset(stop->channel);
            return;
        }
        fading_out.set(stop->channel);
        channel_gain[stop->channel] = 1;
        Mix_RegisterEffect(stop->channel, &MixerAudio::fade_channel, nullptr, this);
    } else if (const auto* start = std::get_if<PlayMusic>(&request)) {
        // Asked only once the last piece had stopped; SDL would wait on this thread for one that fades out.
        if (Mix_PlayingMusic()) Mix_HaltMusic();
        Mix_FadeInMusic(start->music, start->loop ? -1 : 1, music_fade_in_ms);
    } else if (std::holds_alternative<StopMusic>(request)) {
        // Paused, it would never fade; while the output is silent it is not heard.
        if (silent || Mix_PausedMusic()) {
            Mix_HaltMusic();
        } else {
            Mix_FadeOutMusic(music_fade_out_ms);
        }
    } else if (const auto* hold = std::get_if<PauseOrResume>(&request)) {
        for (int channel = 0; channel < channels; ++channel) {
            if (!hold->effects[channel]) continue;
            if (hold->pause) {
                Mix_Pause(channel);
            } else {
                Mix_Resume(channel);
            }
        }
        if (hold->music) hold->pause ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
}

void MixerAudio::halt_fades() {
    // Not heard now, and would only sound again after the pause.
    for (int channel = 0; channel < channels; ++channel) {
        if (fading_out[channel]) Mix_HaltChannel(channel);
    }
    fading_out.reset();
    if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
}

void SDLCALL MixerAudio::fade_channel(int channel, void* stream, int length, void* self) {
    auto& mixer = *static_cast<MixerAudio*>(self);
    const auto step = static_cast<float>(1 / (mixer.rate * effect_fade_seconds));
    mixer.channel_gain[channel] =
        glide(samples_of(stream, length), mixer.speakers, mixer.channel_gain[channel], 0, step);
}

int MixerAudio::voices() const {
    int busy = 0;
    for (int channel = 0; channel < channels; ++channel) busy += channel_busy(channel) ? 1 : 0;
    return busy;
}

void MixerAudio::note(const std::string& what) const {
    if (log && log->enabled()) {
        log->write("audio: frame " + std::to_string(frames_counted()) + ", " + std::to_string(voices()) +
                   " voices: " + what);
    }
}

MixerAudio::Sounds MixerAudio::read_group(AudioGroup group) const {
    Sounds sounds;
    if (!device_open) return sounds;
    const std::string group_folder = folder + "/" + std::string(folder_of(group));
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
