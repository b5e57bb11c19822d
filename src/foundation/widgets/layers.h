#pragma once

#include <array>

/// The depths of what lies over a screen's content, which stands at about 0. Lesser depths are in front, and
/// whatever is drawn in the draw-end pass covers everything that is not.
namespace garrison::layer {

inline constexpr int header = -50;   ///< Rows scroll under it; its buttons are just in front of it.
inline constexpr int hud = -1000;    ///< The status bar and the overlays of the bunker.
inline constexpr int flying = -1010; ///< Gains and rewards on their way to the status bar.
inline constexpr int modal = -2000;
inline constexpr int speaker = -3000;
inline constexpr int edges = -4000;

/// The layers, farthest first: what lies nearer than each depth and where it is meant to lie.
struct Layer {
    int depth;     ///< Its nearest depth; the content is everything farther than the header.
    bool scrolls;  ///< Its texts pass the display's edge as the screen scrolls.
    bool over_all; ///< Lies over whatever is farther, as a modal does; otherwise only over the content.
};
inline constexpr std::array<Layer, 8> table{{
    {.depth = 1 << 30, .scrolls = true, .over_all = false}, // content: the bunker, lists and the map
    {.depth = header, .scrolls = false, .over_all = false}, // rows scroll under it
    {.depth = hud, .scrolls = false, .over_all = false},    // floors scroll under it
    {.depth = flying, .scrolls = false, .over_all = true},
    {.depth = modal, .scrolls = false, .over_all = true},
    {.depth = speaker, .scrolls = false, .over_all = true},
    {.depth = edges, .scrolls = false, .over_all = true},
    {.depth = -(1 << 30), .scrolls = false, .over_all = true}, // the draw-end pass, over everything
}};
inline constexpr int draw_end_pass = 3;

/// Which layer of `table` what an actor of that depth draws in that pass lies in.
constexpr std::size_t rank(int depth, int pass) {
    if (pass == draw_end_pass) return table.size() - 1;
    std::size_t found = 0;
    for (std::size_t i = 1; i + 1 < table.size(); ++i) {
        if (depth <= table[i].depth) found = i;
    }
    return found;
}

/// Whether art of the nearer layer may lie over a text of the farther one.
constexpr bool lies_over(std::size_t nearer, std::size_t farther) {
    return nearer > farther && (table[nearer].over_all || farther == 0);
}

} // namespace garrison::layer
