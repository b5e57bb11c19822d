/*
 * Plays silently by counting frames: a channel is busy while its `frames_left` is above zero, and
 * `advance_frame` counts that down. `ChannelAudio` picks the channel and calls `start_channel`,
 * which needs a length for the sound. With a sound folder, `load` and `unload` therefore decide
 * what can start.
 */
#include "platform/headless/recording_audio.h"

#include "platform/headless/sound_length.h"

#include <algorithm>
#include <filesystem>

namespace garrison {
namespace {

constexpr int nameless_sound_frames = frames(0.5);

} // namespace

RecordingAudio::RecordingAudio(std::optional<std::string> sound_folder) : sound_folder(std::move(sound_folder)) {}

void RecordingAudio::load(AudioGroup group) {
    // A group that is already loaded is not read again.
    if (!loaded.insert(group).second || !sound_folder) return;
    std::map<std::string, int, std::less<>>& group_lengths = lengths[group];
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception; the group then counts as loaded but has no sounds.
    for (const auto& file :
         std::filesystem::directory_iterator(*sound_folder + "/" + std::string(folder_of(group)), error)) {
        if (const std::optional<double> seconds = sound_length(file.path())) {
            // At least one frame, or a very short sound would never count as busy.
            group_lengths[file.path().stem()] = std::max(1, frames(*seconds));
        }
    }
}

void RecordingAudio::unload(AudioGroup group) {
    if (!loaded.erase(group) || !sound_folder) return;
    const auto& group_lengths = lengths[group];
    for (int channel = 0; channel < channels; ++channel) {
        // Must come before the erase below, which destroys the lengths that tell whose sound a
        // channel plays.
        if (channel_busy(channel) && group_lengths.contains(sound_on(channel))) halt_channel(channel);
    }
    lengths.erase(group);
}

void RecordingAudio::advance_frame() {
    count_frame();
    for (Channel& channel : state) {
        if (channel.frames_left == 0 || channel.paused) continue;
        ++channel.frames_heard;
        // A looping sound keeps its count and so stays busy until it is halted or replaced.
        if (!channel.loop) --channel.frames_left;
    }
}

void RecordingAudio::reset() {
    // `played` and `sound_frames` are left as they are.
    state = {};
    loaded.clear();
    lengths.clear();
    all_paused = false;
}

int RecordingAudio::times_played(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(played, sound));
}

std::optional<int> RecordingAudio::length_of(std::string_view sound) const {
    if (!sound_folder) return nameless_sound_frames;
    for (const auto& [group, group_lengths] : lengths) {
        if (const auto found = group_lengths.find(sound); found != group_lengths.end()) return found->second;
    }
    return std::nullopt;
}

std::optional<int> RecordingAudio::heard_for(std::string_view sound) const {
    const std::optional<int> channel = newest_channel(sound);
    if (!channel) return std::nullopt;
    return state[*channel].frames_heard;
}

bool RecordingAudio::start_channel(int channel, std::string_view sound, bool loop) {
    const std::optional<int> length = length_of(sound);
    if (!length) return false;
    // `sound_frames` changes only how long a sound lasts; one that has no length of its own was
    // already refused above.
    state[channel] = {.frames_left = sound_frames.value_or(*length), .loop = loop};
    if (recording) played.emplace_back(sound);
    return true;
}

void RecordingAudio::set_paused(bool value) {
    all_paused = value;
    for (Channel& channel : state) channel.paused = value;
}

} // namespace garrison
