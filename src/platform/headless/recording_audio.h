#pragma once

#include "engine/frames.h"
#include "platform/channel_audio.h"

#include <set>

namespace garrison {

/// Silent audio that notes what is played. Groups load at once, and every name counts as a loaded sound.
class RecordingAudio final : public ChannelAudio {
public:
    void load(AudioGroup group) override { loaded.insert(group); }
    void unload(AudioGroup group) override { loaded.erase(group); }
    bool is_loaded(AudioGroup group) const override { return loaded.contains(group); }
    void pause_all() override { set_paused(true); }
    void resume_all() override { set_paused(false); }

    void advance_frame();
    /// Stops every sound and unloads every group.
    void reset();

    /// True from `pause_all` to `resume_all`.
    bool paused() const { return all_paused; }
    int times_played(std::string_view sound) const;

    int sound_frames = frames(0.5);  ///< How long a sound lasts unless it loops.
    bool recording = true;           ///< Long runs and benchmarks turn it off.
    std::vector<std::string> played; ///< Every sound started, in order.

private:
    struct Channel {
        int frames_left = 0;
        bool loop = false;
        bool paused = false;
    };

    bool start_channel(int channel, std::string_view sound, bool loop) override;
    void halt_channel(int channel) override { state[channel] = {}; }
    bool channel_busy(int channel) const override { return state[channel].frames_left > 0; }
    void set_paused(bool value);

    std::array<Channel, channels> state{};
    std::set<AudioGroup> loaded;
    bool all_paused = false;
};

} // namespace garrison
