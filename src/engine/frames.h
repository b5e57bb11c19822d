#pragma once

namespace garrison {

/// The game steps this often a second, whatever the display's rate.
inline constexpr int frame_rate = 60;

/// A duration as a number of frames, rounded to the nearest.
constexpr int frames(double seconds) {
    const auto half_frames = static_cast<int>(seconds * frame_rate * 2);
    return (half_frames + 1) / 2;
}

} // namespace garrison
