#pragma once

#include "engine/frames.h"
#include "engine/platform.h"

namespace garrison {

/// A clock that moves only when told to.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime start) : start(start) {}

    DateTime now() const override {
        return start.plus_seconds(skipped_seconds + static_cast<double>(frames_run) / frame_rate);
    }
    int utc_offset_seconds(DateTime /*moment*/) const override { return utc_offset; }

    void advance_frame() { ++frames_run; }
    std::int64_t frames_counted() const { return frames_run; }
    /// Negative seconds turn it back.
    void skip(double seconds) { skipped_seconds += seconds; }

    int utc_offset = 0; ///< Seconds.

private:
    DateTime start;
    // Counted apart from the start, so that millions of frames gather no rounding error.
    std::int64_t frames_run = 0;
    double skipped_seconds = 0;
};

} // namespace garrison
