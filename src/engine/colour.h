/*
 * An opaque colour of three 8-bit channels, and a linear blend that can run at compile time.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace garrison {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

/// Mixes channel by channel: `from` at 0, `to` at 1.
constexpr Colour mix(Colour from, Colour to, double share) {
    const auto channel = [t = std::clamp(share, 0.0, 1.0)](int a, int b) {
        // The cast cuts the fraction off: white to black at 0.5 gives 127.5, stored as 127.
        return static_cast<std::uint8_t>(a + (b - a) * t);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

} // namespace garrison
