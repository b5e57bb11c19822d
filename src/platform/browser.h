#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace garrison {

/// Hands web addresses to the desktop's opener, `xdg-open` as the PATH finds it. The address is its one argument,
/// exactly as given, and no shell sees it, so nothing in it can become a command or an option.
class Browser {
public:
    Browser() = default;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;
    /// Openers still at work are left to finish on their own.
    ~Browser() = default;

    /// False, and nothing is started, when the text is no http or https address or the opener cannot be started.
    bool open(const std::string& url);
    /// Collects the openers that have ended, without waiting. Each that failed is told about in one line.
    void reap();
    /// Whether an opener has not been collected yet.
    bool busy() const { return !running.empty(); }

private:
    struct Opening {
        pid_t process;
        std::string url;
    };
    std::vector<Opening> running;
};

} // namespace garrison
