/*
 * Decides which channel a sound gets and records what was last started there, while the derived
 * class does the starting and halting. A record stays when its sound ends, so the queries also ask
 * `channel_busy`. Voices count up from 1, so a higher one is newer.
 */
#include "platform/channel_audio.h"

#include <algorithm>

namespace garrison {

std::string_view folder_of(AudioGroup group) {
    switch (group) {
    case AudioGroup::fight: return "fight";
    case AudioGroup::music: return "music";
    case AudioGroup::actions: return "actions";
    }
    return "";
}

std::optional<Audio::Voice> ChannelAudio::play(std::string_view sound, int priority, bool loop) {
    for (int channel = 0; channel < channels; ++channel) {
        const Playing& playing = last_started[channel];
        // The earlier voice keeps its own priority and loop flag; those of the repeated request
        // are ignored.
        if (playing.frame == frame && playing.sound == sound && channel_busy(channel)) return playing.voice;
    }
    const std::optional<int> channel = channel_for(priority);
    if (!channel || !start_channel(*channel, sound, loop)) return std::nullopt;
    // Written only after a successful start, so a refused sound leaves the channel's old record
    // and voice valid.
    last_started[*channel] = {std::string(sound), priority, ++last_voice, frame};
    return last_voice;
}

void ChannelAudio::stop(std::string_view sound) {
    for (int channel = 0; channel < channels; ++channel) {
        if (last_started[channel].sound == sound) halt_channel(channel);
    }
}

bool ChannelAudio::is_playing(std::string_view sound) const {
    for (int channel = 0; channel < channels; ++channel) {
        if (last_started[channel].sound == sound && channel_busy(channel)) return true;
    }
    return false;
}

bool ChannelAudio::is_playing(Voice voice) const {
    for (int channel = 0; channel < channels; ++channel) {
        // A voice is given out once, so the first match decides. If another sound has since taken
        // the channel, the old voice is found nowhere and counts as ended.
        if (last_started[channel].voice == voice) return channel_busy(channel);
    }
    return false;
}

std::optional<int> ChannelAudio::newest_channel(std::string_view sound) const {
    std::optional<int> newest;
    for (int channel = 0; channel < channels; ++channel) {
        const Playing& playing = last_started[channel];
        if (playing.sound != sound || !channel_busy(channel)) continue;
        if (!newest || playing.voice > last_started[*newest].voice) newest = channel;
    }
    return newest;
}

std::optional<int> ChannelAudio::channel_for(int priority) const {
    // A channel whose last sound still fades out is taken only when no other is free: a new sound cuts the fade.
    std::optional<int> fading;
    for (int channel = 0; channel < channels; ++channel) {
        if (channel_busy(channel)) continue;
        if (!channel_fading(channel)) return channel;
        if (!fading) fading = channel;
    }
    if (fading) return fading;
    const auto* weakest = std::ranges::min_element(last_started, {}, &Playing::priority);
    // All channels are busy here, and only a higher priority takes one over: if the weakest has 3,
    // a request with 3 is refused and one with 4 replaces it.
    if (weakest->priority >= priority) return std::nullopt;
    return static_cast<int>(weakest - last_started.begin());
}

} // namespace garrison
