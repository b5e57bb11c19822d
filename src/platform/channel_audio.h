#pragma once

#include "engine/platform.h"

#include <array>

namespace garrison {

/// The subfolder of the sounds' folder that holds a group's files.
std::string_view folder_of(AudioGroup group);

/// The part of Audio that needs no device: which sound has which channel. A sound that is asked for again in the
/// frame in which it started is not started twice, which would only make it twice as loud: the voice playing it
/// answers for both.
class ChannelAudio : public Audio {
public:
    std::optional<Voice> play(std::string_view sound, int priority, bool loop) final;
    void stop(std::string_view sound) final;
    bool is_playing(std::string_view sound) const final;
    bool is_playing(Voice voice) const final;

protected:
    /// The platform calls this after each frame of the game.
    void count_frame() { ++frame; }
    std::uint64_t frames_counted() const { return frame; }
    /// The sound last started on the channel, which may have ended since.
    std::string_view sound_on(int channel) const { return last_started[channel].sound; }
    /// The busy channel of the sound's newest playing.
    std::optional<int> newest_channel(std::string_view sound) const;

    /// Replaces whatever the channel plays. False, with the channel left alone, when the sound isn't loaded.
    virtual bool start_channel(int channel, std::string_view sound, bool loop) = 0;
    virtual void halt_channel(int channel) = 0;
    virtual bool channel_busy(int channel) const = 0;
    /// Free, but still fading out what it played.
    virtual bool channel_fading(int /*channel*/) const { return false; }

private:
    struct Playing {
        std::string sound;
        int priority = 0;
        Voice voice = 0;
        std::uint64_t frame = 0; ///< In which it started.
    };

    std::optional<int> channel_for(int priority) const;

    std::array<Playing, channels> last_started;
    Voice last_voice = 0;
    std::uint64_t frame = 0;
};

} // namespace garrison
