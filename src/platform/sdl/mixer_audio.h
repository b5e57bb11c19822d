#pragma once

#include "platform/channel_audio.h"
#include "platform/sdl/sdl_handle.h"

#include <SDL_mixer.h>

#include <atomic>
#include <bitset>
#include <deque>
#include <future>
#include <mutex>
#include <variant>
#include <vector>

namespace garrison {

/// Plays the files in the groups' subfolders of a folder. Effects are decoded on a thread when their group is loaded;
/// music is streamed, one piece at a time. Without an audio device every group loads empty.
///
/// Nothing is cut off with a click: a stopped or unloaded effect fades out within milliseconds, a piece of music fades
/// out before the next one fades in, and the whole output fades to silence before a pause and back after it. The
/// game's requests go to the mixer's own thread in the order they were made, and that thread carries them out in that
/// order: so nothing here waits for a fade, and no request can overtake, undo or strand one made before it. A pause or
/// resume, and whatever was asked after it, waits there until the output has fallen silent. The game's own account of
/// what plays follows its requests at once; SDL's is read only for what ends by itself. The debug log gets the
/// device's format and a line for every sound started (with its length, and whether it loops), stopped, paused or
/// resumed, with the frame and the number of voices, so that a recording of the output can be laid beside the game's
/// moves.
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

    /// Whether SDL has yet to catch up with the requests: some wait for the mixer's thread, or a stopped effect still
    /// fades out. Music that waits for the last piece to fade out is the game's: it waits in `end_frame`.
    bool settling() const;
    /// The gain that the mixer's thread gave the end of the last buffer it mixed: 0 while the output is silenced for
    /// a pause or resume.
    float output_level() const { return output_gain; }
    /// On the mixer's thread only, as in an effect that SDL_mixer runs: the gain that the fade of a stopped effect
    /// gave the end of its channel's last buffer, or nothing while the channel does not fade.
    std::optional<float> fade_level(int channel) const;

private:
    /// Holds one of the two.
    struct Sound {
        SdlHandle<Mix_Chunk, Mix_FreeChunk> effect;
        SdlHandle<Mix_Music, Mix_FreeMusic> music;
    };
    using Sounds = std::map<std::string, Sound, std::less<>>;
    /// An unloaded group, kept until no request names its sounds and they have faded.
    struct Retired {
        std::shared_future<Sounds> sounds;
        std::uint64_t until_frame;
        std::uint64_t last_request; ///< Made before it was unloaded.
    };

    // The requests that the mixer's thread carries out.
    struct PlayEffect {
        int channel;
        Mix_Chunk* chunk;
        bool loop;
    };
    /// Fades the effect out; one that is paused, or stopped while the output is silent, stops at once.
    struct StopEffect {
        int channel;
    };
    /// Asked once the last piece has stopped.
    struct PlayMusic {
        Mix_Music* music;
        bool loop;
    };
    struct StopMusic {};
    /// Waits for the output to fall silent.
    struct PauseOrResume {
        std::bitset<channels> effects;
        bool music;
        bool pause;
    };
    using Request = std::variant<PlayEffect, StopEffect, PlayMusic, StopMusic, PauseOrResume>;

    /// A channel as the game sees it.
    struct Channel {
        Mix_Chunk* effect = nullptr; ///< Asked to play and not stopped since; it may have ended by itself.
        bool paused = false;
        bool fading = false;            ///< Stopped, and maybe still fading out.
        std::uint64_t last_request = 0; ///< That started or stopped it.
    };
    /// The piece of music the game asked for, and the channel that stands for it.
    struct Music {
        int channel;
        Mix_Music* piece;
        bool loop;
        bool asked = false; ///< Of the mixer's thread; before, it waits for the last piece to end.
    };

    bool start_channel(int channel, std::string_view name, bool loop) override;
    void halt_channel(int channel) override;
    bool channel_busy(int channel) const override;
    bool channel_fading(int channel) const override;
    bool is_music(int channel) const { return music && music->channel == channel; }

    /// Hands the request to the mixer's thread, after all those made before it.
    void ask(Request request);
    bool waits(std::uint64_t request) const { return request > requests_done; }
    /// The busy channels that are paused, or that are not.
    std::bitset<channels> busy_and_paused(bool paused) const;
    void pause_or_resume(std::bitset<channels> which, bool pause);
    /// Asks for the waiting music once the piece before it has stopped, unless it is paused.
    void start_waiting_music();

    // On the mixer's thread.
    static void SDLCALL fade_channel(int channel, void* stream, int length, void* self);
    static void SDLCALL after_mix(void* self, Uint8* stream, int length);
    /// Takes the game's new requests, carries out those that can be, and fades the output for the others.
    void on_mixer_thread(std::span<Sint16> samples);
    void carry_out(const Request& request, bool silent);
    /// At silence: what fades out stops.
    void halt_fades();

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

    // The game's.
    std::array<Channel, channels> asked;
    std::optional<Music> music;
    std::uint64_t last_music_request = 0; ///< That started or stopped a piece.
    std::bitset<channels> suspended;
    std::uint64_t requests_made = 0;

    /// Held by the game for a moment at a time; the mixer's thread only tries it, and so never waits.
    std::mutex handover;
    std::vector<Request> handed; ///< Under the handover.

    // The mixer's thread's.
    std::deque<Request> taken;
    std::bitset<channels> fading_out;
    std::array<float, channels> channel_gain{};

    // Told by the mixer's thread.
    std::atomic<std::uint64_t> requests_done{0};
    std::atomic<bool> effects_fading{false};
    std::atomic<float> output_gain{1};
};

} // namespace garrison
