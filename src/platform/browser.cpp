/*
 * Starts a separate opener process for each accepted address and keeps its process id with the
 * address until it has ended. `open` does not wait for the outcome, so a failure inside the opener
 * shows only when a later `reap` collects its exit status.
 */
#include "platform/browser.h"

#include "platform/console.h"
#include "platform/web/web_formats.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <vector>

namespace garrison {
namespace {

constexpr const char* opener = "xdg-open";

} // namespace

bool Browser::open(const std::string& url) {
    if (!is_web_address(url)) return false;
    std::string program = opener;
    std::string argument = url;
    // posix_spawnp wants mutable strings and a null at the end of the list, hence the local
    // copies.
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t process = 0;
    // Unlike fork, posix_spawn is sound in a program with threads, and it reports a missing opener at once.
    if (const int error = posix_spawnp(&process, opener, nullptr, nullptr, arguments.data(), environ); error != 0) {
        report_problem(std::string("cannot start ") + opener + ": " + std::strerror(error));
        return false;
    }
    running.push_back({process, url});
    return true;
}

void Browser::reap() {
    std::erase_if(running, [](const Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.process, &status, WNOHANG);
        // With WNOHANG, 0 means that the process still runs, so its entry stays for the next call.
        if (ended == 0) return false;
        if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            report_problem(std::string(opener) + " could not open " + opening.url);
        }
        return true;
    });
}

} // namespace garrison
