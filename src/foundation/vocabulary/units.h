#pragma once

#include "foundation/vocabulary/spelling.h"

namespace garrison {

/// Units and boosters come in grades from 1 to this.
inline constexpr int grade_count = 3;

/// The kinds of battle unit. Rockets stand in towers; the others walk the lanes.
enum class UnitType { tank, fighter, ship, rocket };
template <>
inline constexpr auto spellings<UnitType> = spelled_up_to<UnitType::rocket>("tank", "fighter", "ship", "rocket");

inline constexpr std::array lane_unit_types{UnitType::tank, UnitType::fighter, UnitType::ship};

/// A kind of unit in one of its grades.
enum class UnitName {
    tank_1,
    tank_2,
    tank_3,
    fighter_1,
    fighter_2,
    fighter_3,
    ship_1,
    ship_2,
    ship_3,
    rocket_1,
    rocket_2,
    rocket_3
};
template <>
inline constexpr auto spellings<UnitName> = spelled_up_to<UnitName::rocket_3>("tank_1", "tank_2", "tank_3", "fighter_1",
                                                                              "fighter_2", "fighter_3", "ship_1",
                                                                              "ship_2", "ship_3", "rocket_1",
                                                                              "rocket_2", "rocket_3");

constexpr UnitType type_of(UnitName name) { return static_cast<UnitType>(static_cast<int>(name) / grade_count); }
constexpr int grade_of(UnitName name) { return static_cast<int>(name) % grade_count + 1; }
constexpr UnitName unit_of(UnitType type, int grade) {
    return static_cast<UnitName>(static_cast<int>(type) * grade_count + grade - 1);
}

} // namespace garrison
