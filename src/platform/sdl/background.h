#pragma once

#include <SDL.h>

#include <future>

namespace garrison {

/// Runs work that may call SDL on a thread of its own. The future waits for it when destroyed.
template <class Work>
auto in_background(Work work) {
    /// SDL frees what it keeps for a thread only when it started that thread itself.
    struct ThreadCleanup {
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    };
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        const ThreadCleanup cleanup;
        return work();
    });
}

} // namespace garrison
