#pragma once

#include "platform/channel_audio.h"
#include "platform/sdl/sdl_handle.h"

#include <SDL_mixer.h>

#include <atomic>
#include <bitset>
#include <future>
#include <mutex>
#include <vector>

namespace garrison {

/// Plays the files in the groups' subfolders of a folder. Effects are decoded on a thread when their group is loaded;
/// music is streamed, one piece at a time. Without an audio device every group loads empty.
///
/// Nothing is cut off with a click: a stopped or unloaded effect fades out within milliseconds, a piece of music fades
/// out before the next one fades in, and the whole output fades to silence before a pause and back after it. The
/// mixer's own thread does every fade, so that nothing here waits for one: a pause or resume is asked for at once and
/// carried out by that thread when the output has fallen silent. The debug log gets the device's format and a line for
/// every sound started, stopped, paused or resumed, with the frame and the number of voices, so that a recording of the
/// output can be laid beside the game's moves.
class MixerAudio final : public ChannelAudio {
public:
    explicit MixerAudio(std::string folder, DebugLog* log = nullptr);
    ~MixerAudio() override;

    void load(AudioGroup group) override;
    void unload(AudioGroup group) override;
    bool is_loaded(AudioGroup group) const override;
    void pause_all() override;
    void resume_all() override;

    /// Silences the game while it is out of sight. `wake` resumes only what this paused.
    void suspend();
    void wake();
    /// The window's loop calls this after each frame of the game. It starts the music that waits for the last piece
    /// to fade out, and frees the groups that were unloaded once their sounds have faded.
    void end_frame();

private:
    /// Holds one of the two.
    struct Sound {
        SdlHandle<Mix_Chunk, Mix_FreeChunk> effect;
        SdlHandle<Mix_Music, Mix_FreeMusic> music;
    };
    using Sounds = std::map<std::string, Sound, std::less<>>;
    /// An unloaded group, kept while its sounds fade out.
    struct Retired {
        std::shared_future<Sounds> sounds;
        std::uint64_t until_frame;
    };
    /// Music to start once the piece before it has faded out.
    struct NextMusic {
        Mix_Music* music;
        bool loop;
    };
    /// What waits for the output to fall silent, then is done by the mixer's thread before it lets the output back.
    struct AtSilence {
        std::bitset<channels> pause;
        std::bitset<channels> resume;
        std::optional<bool> pause_music; ///< Paused when true, resumed when false.
        bool halt_old_music = false;     ///< The piece that fades out for the next one.
        bool due = false;
    };

    bool start_channel(int channel, std::string_view name, bool loop) override;
    /// Fades the channel out; one that is paused, and so not heard, stops at once.
    void halt_channel(int channel) override;
    bool channel_busy(int channel) const override;
    bool channel_fading(int channel) const override { return device_open && fading[channel] && Mix_Playing(channel); }
    /// Paused as the game sees it: the mixer's thread may still be fading it out.
    bool channel_paused(int channel) const { return paused[channel]; }
    /// Pauses or resumes the channel once the output has faded out.
    void pause_channel(int channel, bool pause);
    /// Pauses every channel when the output has faded out; what starts later plays.
    void pause_everything();
    bool start_music(Mix_Music& music, bool loop);
    /// The channel plays something new, or nothing: a pause or resume that waits for silence no longer holds for it.
    void forget_waiting(int channel);

    /// Resumes those of the channels that are paused; music that waits may start again.
    void resume(std::bitset<channels> channels_paused);

    static void SDLCALL fade_channel(int channel, void* stream, int length, void* self);
    static void SDLCALL fade_output(void* self, Uint8* stream, int length);
    /// On the mixer's thread, once the output is silent: does what waits for that and lets the output back.
    void at_silence();

    int voices() const;
    /// The line goes to the debug log with the frame and the voices, when anyone reads it.
    void note(const std::string& what) const;

    Sounds read_group(AudioGroup group) const;
    const Sound* find_sound(std::string_view name) const;

    std::string folder;
    DebugLog* log;
    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    bool device_open;
    int rate = 0;     ///< Of the device's own format.
    int speakers = 0; ///< Samples in one frame of the device's stream.
    std::map<AudioGroup, std::shared_future<Sounds>> groups;
    std::vector<Retired> retired;
    std::optional<int> music_channel; ///< The channel that stands for the music stream.
    std::optional<NextMusic> next_music;
    bool quiet = false; ///< Paused or suspended: waiting music must wait on.
    std::bitset<channels> suspended;
    std::bitset<channels> fading; ///< Stopped and fading out: they count as free.
    std::bitset<channels> paused; ///< As the game sees it.

    // The mixer's thread moves these from the moment a fade is registered.
    std::array<float, channels> channel_gain{};
    std::atomic<float> output_target{1};
    std::atomic<float> output_gain{1};
    /// Held by the game for a moment at a time; the mixer's thread only tries it, and so never waits.
    std::mutex handover;
    AtSilence waiting; ///< Under the handover.
};

} // namespace garrison
