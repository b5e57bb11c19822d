/*
 * Answers questions about the machine: its time, language, folders and requests to quit. Signals
 * reach the rest of the program only through one atomic flag, which is set by the handler, read by
 * `quit_signalled` and not cleared again.
 */
#include "platform/system.h"

#include "platform/sdl/sdl_handle.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>

namespace garrison {
namespace {

using SdlText = SdlHandle<char, SDL_free>;

/// A signal handler can reach nothing but a global.
std::atomic<bool> quit_wanted = false;

} // namespace

DateTime SystemClock::now() const {
    const std::chrono::duration<double> unix_time = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::from_unix(unix_time.count());
}

int SystemClock::utc_offset_seconds(DateTime moment) const {
    constexpr double farthest = 1e12;
    // Written as a negation so that NaN is caught too. Such moments would not survive the
    // conversion to `time_t`, and count as UTC.
    if (!(std::abs(moment.unix_seconds()) < farthest)) return 0;
    const auto time = static_cast<std::time_t>(moment.unix_seconds());
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string system_language() {
    const SdlHandle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    const std::string language = locales && locales->language ? locales->language : "";
    // Only the first preferred language is looked at, and a three-letter code gives "en".
    return language.size() == 2 ? language : "en";
}

std::string user_save_folder() {
    const SdlText path(SDL_GetPrefPath("", "deep-garrison"));
    if (!path) throw sdl_error("there is no folder for the saves, so name one with --save-dir");
    // SDL's path ends in a separator, so `parent_path` strips just that and not the folder's name.
    return std::filesystem::path(path.get()).parent_path();
}

std::string resource_folder() {
    const SdlText program_folder(SDL_GetBasePath());
    if (!program_folder) throw sdl_error("cannot find the game's own folder");
    // From "/opt/bin/" this makes "/opt/share/deep-garrison", without looking at the disk.
    return (std::filesystem::path(program_folder.get()) / "../share/deep-garrison").lexically_normal();
}

void catch_signals() {
    // The flags stay zero, without `SA_RESTART`, which is why a waiting read is interrupted.
    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) { quit_wanted = true; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool quit_signalled() { return quit_wanted; }

} // namespace garrison
