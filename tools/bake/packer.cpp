/*
 * Finds places for boxes by keeping a list of free rooms, which may overlap. `place` picks the
 * highest fitting corner among them and passes the box to `occupy`, which cuts it out of each room
 * it touches. No room in the list lies within another, which keeps the list short.
 */
#include "packer.h"

#include <algorithm>

namespace bake {
namespace {

using Box = Packer::Box;

// Boxes that only share an edge do not overlap: one that ends at 4 and one that begins at 4 are
// neighbours.
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool lies_in(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

} // namespace

// Only the upper left corner of each room is tried; the smallest top wins, then the smallest left.
// When nothing fits, the result is empty and the rooms stay as they were.
std::optional<Box> Packer::place(int width, int height) {
    std::optional<Box> best;
    for (const Box& room : rooms) {
        const Box box{room.left, room.top, room.left + width, room.top + height};
        if (lies_in(box, room) && (!best || std::pair(box.top, box.left) < std::pair(best->top, best->left)))
            best = box;
    }
    if (best) occupy(*best);
    return best;
}

// Each room hit leaves up to four rests, each as large as possible. A 4 by 4 box in the corner of
// an empty 4096 page leaves one from x = 4 and one from y = 4, both reaching the far corner.
void Packer::occupy(const Box& taken) {
    std::vector<Box> rests;
    for (const Box& room : rooms) {
        if (!overlap(room, taken)) continue;
        for (const Box& rest :
             {Box{room.left, room.top, taken.left, room.bottom}, Box{taken.right, room.top, room.right, room.bottom},
              Box{room.left, room.top, room.right, taken.top}, Box{room.left, taken.bottom, room.right, room.bottom}}) {
            // Where the box reaches the room's edge or beyond, nothing is left on that side.
            if (rest.left < rest.right && rest.top < rest.bottom) rests.push_back(rest);
        }
    }
    std::erase_if(rooms, [&](const Box& room) { return overlap(room, taken); });
    for (const Box& rest : rests) {
        // Rests of different rooms may contain or equal one another; only the largest are kept.
        if (std::ranges::any_of(rooms, [&](const Box& room) { return lies_in(rest, room); })) continue;
        std::erase_if(rooms, [&](const Box& room) { return lies_in(room, rest); });
        rooms.push_back(rest);
    }
}

} // namespace bake
