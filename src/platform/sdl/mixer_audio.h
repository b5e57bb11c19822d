#pragma once

#include "platform/channel_audio.h"
#include "platform/sdl/sdl_handle.h"

#include <SDL_mixer.h>

#include <bitset>
#include <future>

namespace garrison {

/// Plays the files in the groups' subfolders of a folder. Effects are decoded on a thread when their group is loaded;
/// music is streamed, one piece at a time. Without an audio device every group loads empty.
class MixerAudio final : public ChannelAudio {
public:
    explicit MixerAudio(std::string folder);
    ~MixerAudio() override;

    void load(AudioGroup group) override;
    void unload(AudioGroup group) override { groups.erase(group); }
    bool is_loaded(AudioGroup group) const override;
    void pause_all() override;
    void resume_all() override;

    /// Silences the game while it is out of sight. `wake` resumes only what this paused.
    void suspend();
    void wake();

private:
    /// Holds one of the two.
    struct Sound {
        SdlHandle<Mix_Chunk, Mix_FreeChunk> effect;
        SdlHandle<Mix_Music, Mix_FreeMusic> music;
    };
    using Sounds = std::map<std::string, Sound, std::less<>>;

    bool start_channel(int channel, std::string_view name, bool loop) override;
    void halt_channel(int channel) override;
    bool channel_busy(int channel) const override;
    bool channel_paused(int channel) const;
    void pause_channel(int channel, bool paused);

    Sounds read_group(AudioGroup group) const;
    const Sound* find_sound(std::string_view name) const;

    std::string folder;
    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    bool device_open;
    std::map<AudioGroup, std::shared_future<Sounds>> groups;
    std::optional<int> music_channel; ///< The channel that stands for the music stream.
    std::bitset<channels> suspended;
};

} // namespace garrison
