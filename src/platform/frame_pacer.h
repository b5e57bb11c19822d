#pragma once

#include "engine/frames.h"

#include <algorithm>

namespace garrison {

/// Turns passing time into the game's fixed frames, whatever the display's rate.
class FramePacer {
public:
    /// How many frames to run now that so much more time has passed.
    int frames_due(double seconds) {
        owed = std::min(owed + seconds * frame_rate, most_owed);
        if (owed < 1 - slack) return 0;
        const int due = std::max(1, static_cast<int>(owed - slack));
        owed -= due;
        return due;
    }

    double seconds_to_next_frame() const { return std::max(0.0, 1 - owed) / frame_rate; }

private:
    /// A frame may run this much early or late, so that the jitter of a 60 Hz display neither drops nor doubles one.
    static constexpr double slack = 0.25;
    /// After a longer stall the game goes on from where it was, and does not race to catch up.
    static constexpr double most_owed = 8;

    double owed = 0;
};

} // namespace garrison
