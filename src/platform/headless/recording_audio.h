#pragma once

#include "engine/frames.h"
#include "platform/channel_audio.h"

#include <set>

namespace garrison {

/// Silent audio that notes what is played. Groups load at once. Given the folder of the game's sounds, it plays, as
/// the mixer does, only the sounds of the groups loaded, each for the length of its file unless it loops; without
/// one, every name counts as a loaded sound that lasts half a second.
class RecordingAudio final : public ChannelAudio {
public:
    explicit RecordingAudio(std::optional<std::string> sound_folder = std::nullopt);

    void load(AudioGroup group) override;
    void unload(AudioGroup group) override;
    bool is_loaded(AudioGroup group) const override { return loaded.contains(group); }
    void pause_all() override { set_paused(true); }
    void resume_all() override { set_paused(false); }

    void advance_frame();
    /// Stops every sound and unloads every group.
    void reset();

    /// True from `pause_all` to `resume_all`.
    bool paused() const { return all_paused; }
    int times_played(std::string_view sound) const;
    /// In frames, of a sound that can be played now.
    std::optional<int> length_of(std::string_view sound) const;
    /// For how many frames the newest playing of the sound has been heard, its pauses left out; nothing when the
    /// sound does not play.
    std::optional<int> heard_for(std::string_view sound) const;

    /// When set, how long every sound lasts unless it loops, whatever its file says.
    std::optional<int> sound_frames;
    bool recording = true;           ///< Long runs and benchmarks turn it off.
    std::vector<std::string> played; ///< Every sound started, in order.

private:
    struct Channel {
        int frames_left = 0;
        int frames_heard = 0;
        bool loop = false;
        bool paused = false;
    };

    bool start_channel(int channel, std::string_view sound, bool loop) override;
    void halt_channel(int channel) override { state[channel] = {}; }
    bool channel_busy(int channel) const override { return state[channel].frames_left > 0; }
    void set_paused(bool value);

    std::optional<std::string> sound_folder;
    std::array<Channel, channels> state{};
    std::set<AudioGroup> loaded;
    std::map<AudioGroup, std::map<std::string, int, std::less<>>> lengths; ///< In frames, of each loaded group.
    bool all_paused = false;
};

} // namespace garrison
