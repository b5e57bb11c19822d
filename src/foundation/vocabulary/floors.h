/*
 * Defines the floor categories and floor kinds with their spellings, and a view of the kinds that
 * take officers. Spellings are matched to values by position, and the view is cut by position too,
 * so the order of the enumerators carries meaning.
 */
#pragma once

#include "foundation/vocabulary/spelling.h"

#include <span>

namespace garrison {

enum class FloorCategory { storage, appartement, production, supply, research, education, lobby };
template <>
inline constexpr auto spellings<FloorCategory> = spelled_up_to<FloorCategory::lobby>("storage", "appartement",
                                                                                     "production", "supply", "research",
                                                                                     "education", "lobby");

/// The kinds of floor. `weapen_floor` trains weapons skills; saves rely on its spelling.
enum class BuildingIdentifier {
    lobby,
    storage,
    living_floor_1,
    living_floor_2,
    living_floor_3,
    tank_floor,
    fighter_floor,
    ship_floor,
    rocket_floor,
    food_floor,
    water_floor,
    oxygen_floor,
    energy_floor,
    education_floor,
    espionage_floor,
    weapen_floor,
    research_floor_1,
    research_floor_2,
    research_floor_3,
    // A kind added after this one must also replace it as the argument of `spelled_up_to`.
    // Otherwise the count still matches and the new kind has no spelling.
    research_floor_4
};
template <>
inline constexpr auto spellings<BuildingIdentifier> = spelled_up_to<BuildingIdentifier::research_floor_4>(
    "lobby", "storage", "living_floor_1", "living_floor_2", "living_floor_3", "tank_floor", "fighter_floor",
    "ship_floor", "rocket_floor", "food_floor", "water_floor", "oxygen_floor", "energy_floor", "education_floor",
    "espionage_floor", "weapen_floor", "research_floor_1", "research_floor_2", "research_floor_3", "research_floor_4");

/// The kinds that officers can be given to: all but the lobby and the storage.
constexpr std::span<const BuildingIdentifier> level_identifiers_get_all() {
    // Drops what stands before `living_floor_1`, which is value 2, so 18 of the 20 kinds remain.
    // The span stays valid because `every` has static storage.
    return std::span(every<BuildingIdentifier>).subspan(static_cast<std::size_t>(BuildingIdentifier::living_floor_1));
}

} // namespace garrison
