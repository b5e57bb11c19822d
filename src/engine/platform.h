#pragma once

#include "engine/date_time.h"
#include "engine/sprite.h"
#include "engine/value.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

// What the game needs of the machine it runs on. src/platform has a real and a headless version of each.

namespace garrison {

/// Base of the platform's interfaces: not copied, and deleted through the interface.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

enum class OsKind { desktop, android, ios };

struct Device {
    OsKind os = OsKind::desktop;
    int os_version = 0;
    std::string language = "en";
    int display_width = 600; ///< Pixels.
    int display_height = 800;
    bool debug_keys = false;

    static constexpr double logical_height = 1280;
    /// Follows the display's shape, but is never less than the play column: a narrower display is letterboxed.
    double logical_width() const {
        const double width = display_width * logical_height / display_height;
        return width < 720 ? 720 : width;
    }
};

class Clock : public Service {
public:
    virtual DateTime now() const = 0;
    /// How far the player's time zone is ahead of UTC at that moment.
    virtual int utc_offset_seconds(DateTime moment) const = 0;
};

class DebugLog : public Service {
public:
    /// False when nobody reads the log, so that lines need not be put together.
    virtual bool enabled() const = 0;
    virtual void write(std::string_view line) = 0;
};

/// The read-only files that travel with the game.
class DataFiles : public Service {
public:
    virtual std::optional<std::string> read(std::string_view name) const = 0;
};

/// Why the saves cannot be written.
enum class SaveFault { cannot_write, disk_full };

/// What the player has to be told about the saves.
struct SaveState {
    std::string folder; ///< Where the saves are kept; empty while they are kept in memory only.
    /// The folder held save files but no whole save, so a new game began; the old files are kept aside there.
    bool started_afresh = false;
    /// How many stretches of refused commits there have been, each counted at its first refusal.
    int failing_stretches = 0;
    /// Why the latest commit was refused, until one is taken.
    std::optional<SaveFault> fault;
};

/// The player's protected key-value files. A read sees every earlier write at once.
class SaveFiles : public Service {
public:
    virtual bool exists(std::string_view name) const = 0;
    virtual std::optional<ValueMap> read(std::string_view name) const = 0;
    virtual void write(std::string_view name, ValueMap content) = 0;
    /// Sends what was written since the last commit to the disk, all of it or none, without waiting.
    virtual void commit() = 0;
    /// Waits until every commit has been tried.
    virtual void flush() = 0;
    /// As it stands after the commits tried so far.
    virtual SaveState state() const = 0;
};

enum class AudioGroup { fight, music, actions };

/// Sounds are named by their files in assets/sounds, without folder and ending.
class Audio : public Service {
public:
    static constexpr int channels = 48;
    /// One playing of a sound. Numbers are never used again.
    using Voice = std::uint64_t;

    /// Starts loading a group unless it is loaded or loading.
    virtual void load(AudioGroup group) = 0;
    virtual void unload(AudioGroup group) = 0;
    virtual bool is_loaded(AudioGroup group) const = 0;

    /// With all channels busy it takes that of a lower priority. Nothing when there is none or the sound isn't loaded.
    virtual std::optional<Voice> play(std::string_view sound, int priority, bool loop) = 0;
    /// Stops every playing of the sound.
    virtual void stop(std::string_view sound) = 0;
    /// A paused sound counts as playing.
    virtual bool is_playing(std::string_view sound) const = 0;
    virtual bool is_playing(Voice voice) const = 0;
    /// Pauses what plays now. Sounds started afterwards are heard.
    virtual void pause_all() = 0;
    virtual void resume_all() = 0;
};

/// What a request to the web brought: its content, or why there is none.
template <class Content>
struct WebAnswer {
    static WebAnswer failed(std::string why) { return {std::nullopt, std::move(why)}; }

    std::optional<Content> content;
    std::string failure; ///< In a few words, for the log. Empty when the content came.
};

/// Only http and https addresses are fetched or opened.
class Web : public Service {
public:
    virtual bool connected() const = 0;
    virtual void get(const std::string& url, std::function<void(WebAnswer<std::string>)> answer) = 0;
    /// The picture's area is its size in pixels, from its top left corner. It lasts until the next one is loaded.
    virtual void load_picture(const std::string& url, std::function<void(WebAnswer<Image>)> answer) = 0;
    /// Hands the address to the system's browser, unless it is no http or https address.
    virtual void open_link(const std::string& url) = 0;
    /// Empty unless the text is a JSON object. Truth values read as 1 and 0; nulls are left out.
    virtual std::optional<ValueMap> decode_json(std::string_view text) const = 0;
    /// Runs the answers that have arrived. The runtime calls it at the start of a frame.
    virtual void deliver_answers() = 0;
};

struct VideoReward {
    std::string currname;
    double curramount = 0;
};

class Canvas;
class Input;

/// Rewarded videos. While one is showing it covers the display and takes the input; the game's frames go on.
class AdNetwork : public Service {
public:
    virtual void set_up(const std::string& app_id, const std::string& zone_id) = 0;
    /// The answer comes in a later frame. It is empty when the video failed or was cancelled.
    virtual void show_video(const std::string& zone_id, std::function<void(std::optional<VideoReward>)> answer) = 0;
    virtual bool showing() const = 0;
    /// The runtime calls these two in every frame; answers are given from `step`.
    virtual void step(const Input& input) = 0;
    virtual void draw(Canvas& canvas) const = 0;
};

/// Everything that is wired into one game. The services outlive it.
struct Platform {
    Device device;
    int atlas_pages;
    Clock& clock;
    DebugLog& log;
    DataFiles& data;
    SaveFiles& saves;
    Audio& audio;
    Web& web;
    AdNetwork& ads;
};

/// The running game's platform.
const Platform& platform();

} // namespace garrison
