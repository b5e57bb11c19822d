#include "platform/headless/recording_audio.h"

#include <algorithm>

namespace garrison {

void RecordingAudio::advance_frame() {
    count_frame();
    for (Channel& channel : state) {
        if (channel.frames_left > 0 && !channel.loop && !channel.paused) --channel.frames_left;
    }
}

void RecordingAudio::reset() {
    state = {};
    loaded.clear();
    all_paused = false;
}

int RecordingAudio::times_played(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(played, sound));
}

bool RecordingAudio::start_channel(int channel, std::string_view sound, bool loop) {
    state[channel] = {.frames_left = sound_frames, .loop = loop};
    if (recording) played.emplace_back(sound);
    return true;
}

void RecordingAudio::set_paused(bool value) {
    all_paused = value;
    for (Channel& channel : state) channel.paused = value;
}

} // namespace garrison
