/*
 * Keeps the bunker screen's floors in one list and derives from it their positions, their numbers
 * and their neighbours in the dialogs. The list is reached through stack(), which empties it once
 * its floors have ended. A floor's number is its index, which create_level() keeps true by
 * appending at the end.
 */
#include "floors/floor_stack.h"

#include "art/hud.h"
#include "art/ui.h"
#include "floors/bunker_level.h"
#include "floors/floor_queries.h"
#include "foundation/game.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/modal_panel.h"
#include "officers/places.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr double floor_inset = 113; ///< The lift shaft and its wall.
constexpr double lobby_y = 376;

struct FloorStack {
    std::vector<Ref<BunkerLevel>> levels;
    Ref<BunkerLevel> caller;
};

// The check runs at each access, so a list left over from a closed screen is dropped before anyone
// reads it.
FloorStack& stack() {
    auto& floors = globals_of<FloorStack>();
    // Floors end only with their screen, so all of them together.
    if (!floors.levels.empty() && !floors.levels.front()) floors.levels.clear();
    return floors;
}

bool shares_dialog(const BunkerLevel& floor, const BunkerLevel& other) {
    if (other.kind().view != floor.kind().view || !level_is_available(other)) return false;
    return other.kind().work != Work::training || !level_is_empty(other);
}

} // namespace

double floor_x() { return column_left() + floor_inset; }

// Floor 0 starts at 376 and floor 2 at 376 + 2 * (260 + 16) = 928.
double floor_y(int floor_number) { return lobby_y + floor_number * (floor_height + floor_gap); }

const std::vector<Ref<BunkerLevel>>& levels() { return stack().levels; }

int level_count() { return static_cast<int>(levels().size()); }

BunkerLevel* level_find(int floor_number) {
    const auto& floors = levels();
    return floor_number >= 0 && floor_number < std::ssize(floors) ? floors[floor_number].get() : nullptr;
}

BunkerLevel* level_find(BuildingIdentifier identifier) {
    for (const Ref<BunkerLevel>& floor : levels()) {
        if (floor->building_identifier == identifier) return floor.get();
    }
    return nullptr;
}

BunkerLevel& create_level(FloorRecord record) {
    // The count is read before the append, so it equals the new floor's index.
    auto& floor = create<BunkerLevel>(std::move(record), level_count());
    stack().levels.emplace_back(floor);
    // The count now includes the new floor, so this is the place below it.
    const double bottom = floor_y(level_count()) + sprite::level_add.height + 3 * padding;
    globals().bunker_level_max_y = std::max(bottom, screen_height);
    return floor;
}

BunkerLevel* level_get_next(const BunkerLevel& floor, int direction) {
    const int count = level_count();
    for (int steps = 1; steps < count; ++steps) {
        // Adding count keeps the dividend from going negative: with 5 floors, -1 from floor 0
        // gives (0 - 1 + 5) % 5 = 4. The loop ends before it would return to the floor itself.
        BunkerLevel* other = level_find((floor.my_floor_number + direction * steps + count) % count);
        if (other && shares_dialog(floor, *other)) return other;
    }
    return nullptr;
}

void level_unpress() {
    for (const Ref<BunkerLevel>& floor : levels()) floor->pressed = false;
}

double level_panel_y(const BunkerLevel& floor) { return popup_y_at(floor.centre().y); }

Ref<BunkerLevel>& caller() { return stack().caller; }

} // namespace garrison
