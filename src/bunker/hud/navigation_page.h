#pragma once

#include <algorithm>

namespace garrison {

/// A run of floor numbers, from `first` up to but excluding `end`.
struct FloorSpan {
    int first = 0;
    int end = 0;

    constexpr int size() const { return end - first; }
    constexpr bool contains(int floor_number) const { return floor_number >= first && floor_number < end; }
    friend constexpr bool operator==(FloorSpan, FloorSpan) = default;
};

/// Floors on one page of the navigation bar.
inline constexpr int site_size = 20;
inline constexpr int active_block_size = 5;

constexpr FloorSpan navigation_page(int site, int floor_count) {
    return {site * site_size, std::min((site + 1) * site_size, floor_count)};
}

/// The floors of the page around the one in the middle of the display. Empty when that is on another page.
constexpr FloorSpan active_block(FloorSpan page, int middle_floor) {
    if (!page.contains(middle_floor)) return {};
    const int size = std::min(active_block_size, page.size());
    const int first = std::clamp(middle_floor - active_block_size / 2, page.first, page.end - size);
    return {first, first + size};
}

} // namespace garrison
