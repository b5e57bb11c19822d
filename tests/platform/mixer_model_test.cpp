// The real mixer, on SDL's dummy device, driven by seeded random sequences of the calls the game makes. Whenever it
// has caught up, what SDL plays must be what a small model of the requests says. While the output can be heard, no
// sound may have been paused or resumed, no effect may have stopped but at its end or after its fade, and no piece of
// music may have started without a fade-in or stopped without a fade-out.
#include "platform/sdl/mixer_audio.h"
#include "platform/system.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <random>
#include <thread>

namespace garrison {
namespace {

using Clock = std::chrono::steady_clock;
/// Far beyond what the mixer's thread needs on a loaded machine: only a mixer that never catches up runs into it.
constexpr auto patience = std::chrono::seconds(10);
constexpr std::string_view music_bunker = "music_bunker";
constexpr std::string_view music_fight = "music_fight";

/// Polls until the condition holds; false when patience ran out first.
template <class Condition>
bool eventually(
    Condition condition, const std::function<void()>& meanwhile = [] {}) {
    const auto deadline = Clock::now() + patience;
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// The game's sounds as SDL holds them, told apart by what they contain: the test decodes every file a second time.
class Catalogue {
public:
    Catalogue() {
        const std::pair<AudioGroup, std::string_view> folders[] = {
            {AudioGroup::actions, "actions"}, {AudioGroup::fight, "fight"}, {AudioGroup::music, "music"}};
        for (const auto& [group, folder] : folders) {
            for (const auto& file :
                 std::filesystem::directory_iterator(resource_folder() + "/sounds/" + std::string(folder))) {
                const std::string sound = file.path().stem();
                if (group == AudioGroup::music) {
                    Mix_Music* music = Mix_LoadMUS(file.path().c_str());
                    pieces.emplace_back(Mix_MusicDuration(music), sound);
                    Mix_FreeMusic(music);
                } else {
                    effects.push_back(
                        {sound, group, SdlHandle<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(file.path().c_str()))});
                }
            }
        }
    }

    /// Of an effect playing in SDL.
    std::string name_of(const Mix_Chunk& chunk) const {
        for (const Effect& effect : effects) {
            const Mix_Chunk& mine = *effect.chunk;
            if (mine.alen == chunk.alen && std::memcmp(mine.abuf, chunk.abuf, chunk.alen) == 0) return effect.sound;
        }
        return "an unknown effect";
    }
    /// Of the music playing in SDL: the pieces differ in length.
    std::string name_of_music(double duration) const {
        for (const auto& [length, sound] : pieces) {
            if (std::abs(length - duration) < 0.01) return sound;
        }
        return "an unknown piece";
    }
    std::vector<std::string> effect_names() const {
        std::vector<std::string> names;
        for (const Effect& effect : effects) names.push_back(effect.sound);
        return names;
    }
    AudioGroup group_of(std::string_view sound) const {
        if (sound.starts_with("music_")) return AudioGroup::music;
        return std::ranges::find(effects, sound, &Effect::sound)->group;
    }

private:
    struct Effect {
        std::string sound;
        AudioGroup group;
        SdlHandle<Mix_Chunk, Mix_FreeChunk> chunk;
    };
    std::vector<Effect> effects;
    std::vector<std::pair<double, std::string>> pieces;
};

/// What SDL plays.
struct Heard {
    struct Effect {
        const Mix_Chunk* chunk;
        bool paused;
        bool operator==(const Effect&) const = default;
    };
    std::map<int, Effect> effects; ///< By channel.
    double music = 0;              ///< Its length; 0 when none plays.
    bool music_paused = false;
    bool music_fading_in = false;
    bool music_fading_out = false;
    bool operator==(const Heard&) const = default;

    static Heard now() {
        Heard heard;
        for (int channel = 0; channel < Audio::channels; ++channel) {
            if (Mix_Playing(channel)) heard.effects[channel] = {Mix_GetChunk(channel), Mix_Paused(channel) != 0};
        }
        if (Mix_PlayingMusic()) {
            heard.music = Mix_MusicDuration(nullptr);
            heard.music_paused = Mix_PausedMusic() != 0;
            heard.music_fading_in = Mix_FadingMusic() == MIX_FADING_IN;
            heard.music_fading_out = Mix_FadingMusic() == MIX_FADING_OUT;
        }
        return heard;
    }
    /// Read twice alike: a sound may end by itself while it is read.
    static Heard steady() {
        Heard heard = now();
        for (Heard again = now(); again != heard; again = now()) heard = std::move(again);
        return heard;
    }
};

/// Listens on the mixer's thread, in every buffer before the mixer's own fade of the output, for the first sound that
/// changed with a jump while the output was not silent: that would click. A sound that plays on may not have been
/// paused or resumed; an effect may end by itself, or once its fade has brought it to silence, and not otherwise; a
/// piece of music may start only fading in and stop only once it has faded out. A paused sound is silent already.
class Listener {
public:
    Listener(const MixerAudio& mixer, const Catalogue& catalogue) : mixer(mixer), catalogue(catalogue) {
        int rate = 0;
        Uint16 format = 0;
        int speakers = 0;
        Mix_QuerySpec(&rate, &format, &speakers);
        bytes_per_frame = speakers * SDL_AUDIO_BITSIZE(format) / 8;
        Mix_RegisterEffect(MIX_CHANNEL_POST, &Listener::listen, nullptr, this);
    }
    ~Listener() { Mix_UnregisterEffect(MIX_CHANNEL_POST, &Listener::listen); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::string click() {
        const std::scoped_lock hold(lock);
        return first_click;
    }
    /// Named in what it hears.
    std::atomic<int> step{0};

private:
    /// What became of an effect that SDL played in the buffer before.
    struct Track {
        const Mix_Chunk* chunk = nullptr;
        std::string sound;
        int frames_played = 0; ///< Mixed since it started.
        int length = 0;        ///< In frames.
        bool paused = false;
        std::optional<float> fade; ///< As the mixer's fade left it.
    };

    static void SDLCALL listen(int /*channel*/, void* /*stream*/, int length, void* self) {
        auto& listener = *static_cast<Listener*>(self);
        Heard heard = Heard::now();
        const std::scoped_lock hold(listener.lock);
        listener.note_clicks(heard, length / listener.bytes_per_frame);
        listener.last = std::move(heard);
    }

    void note_clicks(const Heard& heard, int buffer_frames) {
        const float level = mixer.output_level();
        if (first_click.empty()) {
            for (int channel = 0; channel < Audio::channels; ++channel) {
                const auto now = heard.effects.find(channel);
                follow(channel, now == heard.effects.end() ? nullptr : &now->second, buffer_frames, level != 0);
            }
            if (level != 0) hear_music_pause(heard);
            hear_music_start_and_stop(heard, level != 0);
            if (!first_click.empty()) {
                first_click +=
                    "; the output at " + std::to_string(level) + ", heard during step " + std::to_string(step.load());
            }
        }
        for (int channel = 0; channel < Audio::channels; ++channel) {
            const auto now = heard.effects.find(channel);
            if (now == heard.effects.end()) tracks[channel] = {};
        }
    }

    /// Against the buffer before, and learns what plays on the channel now.
    void follow(int channel, const Heard::Effect* now, int buffer_frames, bool heard) {
        Track& track = tracks[channel];
        const bool plays_on = now && now->chunk == track.chunk;
        if (track.chunk && !plays_on && heard && !track.paused && track.fade != 0) {
            // It was mixed in this buffer, unless something cut it off before.
            const bool came_to_its_end =
                track.frames_played < track.length && track.length <= track.frames_played + buffer_frames;
            if (!came_to_its_end) {
                heard_click("channel " + std::to_string(channel) + " cut off " + track.sound +
                            (track.fade ? " while fading, at " + std::to_string(*track.fade) : " without a fade"));
            }
        }
        if (!now) return;
        if (plays_on) {
            if (heard && track.paused != now->paused) {
                heard_click("channel " + std::to_string(channel) + (now->paused ? " paused" : " resumed"));
            }
        } else {
            track = {.chunk = now->chunk,
                     .sound = catalogue.name_of(*now->chunk),
                     .length = static_cast<int>(now->chunk->alen / bytes_per_frame)};
        }
        if (!now->paused) track.frames_played += buffer_frames;
        track.paused = now->paused;
        track.fade = mixer.fade_level(channel);
    }

    void hear_music_pause(const Heard& heard) {
        if (heard.music != 0 && heard.music == last.music && heard.music_paused != last.music_paused)
            heard_click(heard.music_paused ? "the music paused" : "the music resumed");
    }

    void hear_music_start_and_stop(const Heard& heard, bool output_heard) {
        const bool changed = heard.music != last.music;
        // A piece fades out from where its fade-in had come: at once only from the first step, which is near silence.
        const bool faded = last.music_fading_out || (last.music_fading_in && music_buffers <= 1);
        if (changed && last.music != 0 && output_heard && !last.music_paused && !faded) {
            heard_click(catalogue.name_of_music(last.music) + " stopped without fading out, " +
                        std::to_string(music_buffers) + " buffers after it began");
        }
        if (changed && heard.music != 0 && !heard.music_fading_in)
            heard_click(catalogue.name_of_music(heard.music) + " started without fading in");
        if (changed) music_buffers = 0;
        if (heard.music != 0 && !heard.music_paused) ++music_buffers;
    }

    void heard_click(std::string what) {
        if (first_click.empty()) first_click = std::move(what);
    }

    const MixerAudio& mixer;
    const Catalogue& catalogue;
    int bytes_per_frame = 4;
    std::mutex lock;
    Heard last;
    std::array<Track, Audio::channels> tracks;
    int music_buffers = 0; ///< That mixed the piece playing now.
    std::string first_click;
};

/// What the requests say that SDL plays once it has caught up. An effect played once may have ended by itself, and
/// music started while another piece may still fade out may wait for it: those the model learns from what it hears.
class Model {
public:
    struct Effect {
        std::string sound;
        bool loop;
        bool paused = false;
        bool suspended = false;
    };
    struct Music {
        std::string piece;
        bool paused = false;
        bool suspended = false;
        bool may_wait = false; ///< For the piece before it to fade out.
    };

    void played(Audio::Voice voice, std::string_view sound, bool loop) {
        effects.try_emplace(voice, Effect{std::string(sound), loop});
    }
    void music_played(std::string_view piece) {
        music = Music{.piece = std::string(piece), .may_wait = music || old_music_may_fade};
        old_music_may_fade = false;
    }
    void stopped(std::string_view sound) {
        std::erase_if(effects, [sound](const auto& entry) { return entry.second.sound == sound; });
        if (music && music->piece == sound) {
            music.reset();
            old_music_may_fade = true;
        }
    }
    void unloaded(AudioGroup group, const Catalogue& catalogue) {
        std::erase_if(effects, [&](const auto& entry) { return catalogue.group_of(entry.second.sound) == group; });
    }
    void pause_all() {
        each([](bool& paused, bool&) { paused = true; });
    }
    void resume_all() {
        each([](bool& paused, bool& suspended) { paused = suspended = false; });
    }
    void suspend() {
        each([](bool& paused, bool& suspended) { suspended = !paused, paused = true; });
    }
    void wake() {
        each([](bool& paused, bool& suspended) { paused = paused && !std::exchange(suspended, false); });
    }

    std::vector<std::string> effects_played() const {
        std::vector<std::string> names;
        for (const auto& [voice, effect] : effects) names.push_back(effect.sound);
        return names;
    }
    std::optional<std::string> music_playing() const { return music ? std::optional(music->piece) : std::nullopt; }
    int voices() const { return static_cast<int>(effects.size()) + (music ? 1 : 0); }
    /// Nothing waits that only time settles: no piece of music waits, and none fades out.
    bool at_rest() const { return !old_music_may_fade && !(music && music->may_wait && !music->paused); }

    /// How the game's own account differs from the model: a looped effect plays, or is paused, until it is stopped.
    std::string unlike(const Audio& audio, const Catalogue& catalogue) const {
        std::string found;
        for (const auto& [voice, effect] : effects) {
            if (effect.loop && !audio.is_playing(voice)) found += "\n  the game sees " + effect.sound + " stopped";
        }
        for (const std::string& sound : catalogue.effect_names()) {
            const bool asked =
                std::ranges::any_of(effects, [&](const auto& entry) { return entry.second.sound == sound; });
            if (!asked && audio.is_playing(sound)) found += "\n  the game sees " + sound + " playing";
        }
        for (const std::string_view piece : {music_bunker, music_fight}) {
            if (audio.is_playing(piece) != (music_playing() == piece)) {
                found +=
                    "\n  the game sees " + std::string(piece) + (audio.is_playing(piece) ? " playing" : " stopped");
            }
        }
        return found;
    }

    /// How what SDL plays differs from the model, or nothing. What it heard end, or start after a wait, it learns.
    std::string differences(const Heard& heard, const Catalogue& catalogue) {
        std::map<std::string, std::array<int, 2>> sounding; // By name: unpaused, paused.
        for (const auto& [channel, effect] : heard.effects) ++sounding[catalogue.name_of(*effect.chunk)][effect.paused];
        for (const auto& [voice, effect] : effects) sounding.try_emplace(effect.sound);
        std::string found;
        for (const auto& [sound, counts] : sounding) found += compare(sound, counts);
        return found + compare_music(heard, catalogue);
    }

private:
    /// Each voice's pausing flags.
    template <class Change>
    void each(Change change) {
        for (auto& [voice, effect] : effects) change(effect.paused, effect.suspended);
        if (music) change(music->paused, music->suspended);
    }

    std::string compare(const std::string& sound, std::array<int, 2> heard) {
        std::string found;
        for (const bool paused : {false, true}) {
            int looped = 0;
            std::vector<Audio::Voice> once;
            for (const auto& [voice, effect] : effects) {
                if (effect.sound != sound || effect.paused != paused) continue;
                if (effect.loop) {
                    ++looped;
                } else {
                    once.push_back(voice);
                }
            }
            const int count = heard[paused];
            if (count < looped || count > looped + static_cast<int>(once.size())) {
                found += "\n  " + sound + (paused ? " paused" : " playing") + " on " + std::to_string(count) +
                         " channels, asked: " + std::to_string(looped) + " looped and " + std::to_string(once.size()) +
                         " played once";
                continue;
            }
            // Those played once that SDL no longer plays have ended.
            for (int ended = looped + static_cast<int>(once.size()) - count; ended > 0; --ended) {
                effects.erase(once[ended - 1]);
            }
        }
        return found;
    }

    std::string compare_music(const Heard& heard, const Catalogue& catalogue) {
        const std::string piece = heard.music != 0 ? catalogue.name_of_music(heard.music) : "";
        const std::string said = heard.music == 0         ? "no music"
                                 : heard.music_paused     ? piece + " paused"
                                 : heard.music_fading_out ? piece + " fading out"
                                                          : piece + " playing";
        // A piece that was stopped while it played fades out, and one that waits for it may not have begun.
        const bool old_fades = heard.music != 0 && heard.music_fading_out && !heard.music_paused;
        bool fits = false;
        if (!music) {
            fits = heard.music == 0 || (old_music_may_fade && old_fades);
        } else if (heard.music != 0 && piece == music->piece && heard.music_paused == music->paused &&
                   !heard.music_fading_out) {
            fits = true;
            music->may_wait = false;
        } else if (music->may_wait) {
            // Paused, a piece that waits has nothing before it any more: that one stopped at the silence.
            fits = heard.music == 0 || (!music->paused && old_fades);
        }
        if (heard.music == 0 || (music && !music->may_wait)) old_music_may_fade = false;
        if (fits) return "";
        const std::string asked = !music ? "none"
                                         : music->piece + (music->paused ? " paused" : " playing") +
                                               (music->may_wait ? ", maybe waiting" : "");
        return "\n  SDL plays " + said + ", asked: " + asked;
    }

    std::map<Audio::Voice, Effect> effects;
    std::optional<Music> music;
    bool old_music_may_fade = false;
};

/// The mixer with its groups loaded and a listener on its output.
class MixerTest : public testing::Test {
protected:
    MixerTest() {
        for (const AudioGroup group : {AudioGroup::music, AudioGroup::actions}) audio.load(group);
        EXPECT_TRUE(
            eventually([&] { return audio.is_loaded(AudioGroup::music) && audio.is_loaded(AudioGroup::actions); }));
    }

    /// Waits until SDL has caught up with every request, and tells what it plays then.
    Heard settle() {
        EXPECT_TRUE(eventually([&] { return !audio.settling(); })) << "the mixer's thread never caught up";
        return Heard::steady();
    }

    /// SDL's device that asks for sound at the pace of a real one, and plays it nowhere.
    struct DummyDevice {
        DummyDevice() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
    };

    DummyDevice device;
    MixerAudio audio{resource_folder() + "/sounds"};
    Catalogue catalogue;
    Listener listener{audio, catalogue};
};

/// Plays the calls that the game makes, in a random order, and compares at every settle.
class MixerModelTest : public MixerTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    enum class Screen { bunker, fight, entry };

    /// False, with a failure that names the seed, the step and the steps before it, when SDL differs from the model.
    bool run(int steps) {
        for (step = 1; step <= steps; ++step) {
            listener.step = step;
            take_a_step();
            if (failed) return false;
            if (const std::string wrong = check_game_view(); !wrong.empty()) return fail(wrong);
            if (step % 250 == 0 && !rest()) return false;
            if (wants_check && !check()) return false;
        }
        return rest();
    }

private:
    void take_a_step() {
        wants_check = false;
        const int roll = pick(100);
        if (roll < 30) {
            note("end_frame");
            audio.end_frame();
        } else if (roll < 50) {
            play_effect();
        } else if (roll < 58) {
            stop_effect();
        } else if (roll < 64) {
            change_screen();
        } else if (roll < 66) {
            toggle_music();
        } else if (roll < 71) {
            note("pause_all");
            audio.pause_all();
            model.pause_all();
        } else if (roll < 76) {
            note("resume_all");
            audio.resume_all();
            model.resume_all();
        } else if (roll < 78) {
            minimise();
        } else if (roll < 88) {
            const int milliseconds = pick(12);
            note("wait " + std::to_string(milliseconds) + " ms");
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        } else {
            note("settle");
            wants_check = true;
        }
    }

    void play_effect() {
        if (model.voices() >= most_voices) return;
        const std::vector<std::string> names = catalogue.effect_names();
        const std::string& sound = names[pick(static_cast<int>(names.size()))];
        const bool loop = pick(10) < 4;
        const bool loaded = audio.is_loaded(catalogue.group_of(sound));
        const std::optional<Audio::Voice> voice = audio.play(sound, 1 + pick(9), loop);
        note("play " + sound + (loop ? " looped" : "") + (voice ? "" : ": refused"));
        if (voice) model.played(*voice, sound, loop);
        if (loaded && !voice) wrong_now = "\n  " + sound + " is loaded, but the mixer refused it";
    }

    /// Mostly one that was played.
    void stop_effect() {
        const std::vector<std::string> names = pick(5) == 0 ? catalogue.effect_names() : model.effects_played();
        if (names.empty()) return;
        const std::string& sound = names[pick(static_cast<int>(names.size()))];
        note("stop " + sound);
        audio.stop(sound);
        model.stopped(sound);
    }

    /// As the screens do: leaving a battle resumes its sounds, the fight's sounds load for a battle and go after it,
    /// and the wrong music stops before the right one starts, all in one frame.
    void change_screen() {
        const auto next = static_cast<Screen>(pick(3));
        std::string what = std::string("screen change to the ") +
                           (next == Screen::bunker  ? "bunker"
                            : next == Screen::fight ? "fight"
                                                    : "entry") +
                           ":";
        if (screen == Screen::fight && next != Screen::fight) {
            what += " resume_all";
            audio.resume_all();
            model.resume_all();
        }
        if (next == Screen::fight) {
            audio.load(AudioGroup::fight);
        } else {
            what += " unload fight";
            audio.unload(AudioGroup::fight);
            model.unloaded(AudioGroup::fight, catalogue);
        }
        screen = next;
        note(what);
        keep_music();
    }

    void toggle_music() {
        music_on = !music_on;
        note(music_on ? "music on" : "music off");
        keep_music();
    }

    void keep_music() {
        const std::optional<std::string_view> wanted =
            !music_on || screen == Screen::entry ? std::nullopt
                                                 : std::optional(screen == Screen::fight ? music_fight : music_bunker);
        if (const std::optional<std::string> playing = model.music_playing(); playing && playing != wanted) {
            note("  stop " + *playing);
            audio.stop(*playing);
            model.stopped(*playing);
        }
        if (wanted && model.music_playing() != wanted) {
            note("  play " + std::string(*wanted));
            if (audio.play(*wanted, 0, true)) model.music_played(*wanted);
        }
    }

    /// The window's loop runs no frame while it is minimised.
    void minimise() {
        note("suspend");
        audio.suspend();
        model.suspend();
        if (pick(2) == 0 && !check()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(pick(20)));
        note("wake");
        audio.wake();
        model.wake();
    }

    /// What the game sees follows its requests at once.
    std::string check_game_view() { return std::exchange(wrong_now, "") + model.unlike(audio, catalogue); }

    bool check() {
        const Heard heard = settle();
        if (const std::string click = listener.click(); !click.empty()) return fail("\n  a click: " + click);
        const std::string wrong = model.differences(heard, catalogue);
        return wrong.empty() || fail(wrong);
    }

    /// Frames go by until the music that waits has begun and what was stopped has faded out.
    bool rest() {
        note("rest");
        const auto deadline = Clock::now() + patience;
        while (true) {
            if (!check()) return false;
            if (model.at_rest()) return true;
            if (Clock::now() > deadline) return fail("\n  the music never came to rest");
            audio.end_frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    bool fail(const std::string& wrong) {
        std::string steps;
        for (const std::string& line : recent) steps += "\n  " + line;
        ADD_FAILURE() << "seed " << GetParam() << ", step " << step << ":" << wrong
                      << "\nthe steps before it:" << steps;
        failed = true;
        return false;
    }

    void note(std::string what) {
        recent.push_back(std::to_string(step) + ": " + std::move(what));
        if (recent.size() > 60) recent.pop_front();
    }
    int pick(int below) { return std::uniform_int_distribution(0, below - 1)(random); }

    /// Few enough that no sound ever takes the channel of another.
    static constexpr int most_voices = 16;

    std::mt19937_64 random{GetParam()};
    Model model;
    Screen screen = Screen::bunker;
    bool music_on = true;
    int step = 0;
    bool wants_check = false;
    bool failed = false;
    std::string wrong_now;
    std::deque<std::string> recent;
};

TEST_P(MixerModelTest, SdlPlaysWhatWasAskedInTheOrderItWasAsked) { EXPECT_TRUE(run(2000)); }

INSTANTIATE_TEST_SUITE_P(Seeds, MixerModelTest, testing::Values(1, 2, 3));

/// The ways out of a paused battle: through its menu, which resumes before the next screen's music, or by a screen
/// that changes during the pause; either once the pause is heard or during its fade.
struct WayOut {
    bool pause_heard;
    bool resumed;
};

class LeavingAPausedBattle : public MixerTest, public testing::WithParamInterface<WayOut> {};

TEST_P(LeavingAPausedBattle, BringsTheNextScreensMusic) {
    const auto plays = [this](std::string_view piece) {
        return eventually(
            [&] {
                const Heard heard = settle();
                return heard.music != 0 && catalogue.name_of_music(heard.music) == piece && !heard.music_paused &&
                       !heard.music_fading_out;
            },
            [&] { audio.end_frame(); });
    };
    audio.play(music_fight, 0, true);
    ASSERT_TRUE(plays(music_fight));
    audio.pause_all();
    if (GetParam().pause_heard) settle();
    if (GetParam().resumed) audio.resume_all();
    audio.stop(music_fight);
    audio.play(music_bunker, 0, true);
    EXPECT_TRUE(plays(music_bunker)) << "SDL plays " << (Mix_PlayingMusic() ? "a piece" : "nothing")
                                     << (Mix_PausedMusic() ? ", paused" : "");
    EXPECT_EQ(listener.click(), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingAPausedBattle,
                         testing::Values(WayOut{true, true}, WayOut{false, true}, WayOut{true, false},
                                         WayOut{false, false}),
                         [](const auto& info) {
                             return std::string(info.param.pause_heard ? "OnceThePauseIsHeard" : "DuringItsFade") +
                                    (info.param.resumed ? "ThroughTheMenu" : "ByAScreenChange");
                         });

} // namespace
} // namespace garrison
