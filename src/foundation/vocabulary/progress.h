/*
 * Names the achievement counters and quest commands, and picks the counter that belongs to a unit
 * type. Both enums are tied to their spellings by position, while the two functions use small
 * tables ordered like `UnitType`.
 */
#pragma once

#include "foundation/vocabulary/units.h"

namespace garrison {

/// The counters that achievements are measured by.
enum class AchievementType {
    population,
    build_floors,
    produce_units,
    start_production_tank,
    start_production_fighter,
    start_production_ship,
    start_production_rocket,
    store_building,
    collect_products,
    research_objects,
    earn_experience,
    earn_money,
    use_powerup,
    defend_rocket,
    supply_max,
    produce_products,
    educate_officers,
    game_time,
    log_in,
    achievement,
    win_battle_tank,
    win_battle_fighter,
    win_battle_ship,
    win_battle_rocket,
    move_building,
    sell_building,
    use_saboteur,
    destroy_units,
    win_battle,
    lose_battle,
    finish_quests
};
// A new counter needs its word at the same position here. Two swapped words would still compile,
// but `spelling` and `parse` would then pair them with the wrong counters.
template <>
inline constexpr auto spellings<AchievementType> = spelled_up_to<AchievementType::finish_quests>(
    "population", "build_floors", "produce_units", "start_production_tank", "start_production_fighter",
    "start_production_ship", "start_production_rocket", "store_building", "collect_products", "research_objects",
    "earn_experience", "earn_money", "use_powerup", "defend_rocket", "supply_max", "produce_products",
    "educate_officers", "game_time", "log_in", "achievement", "win_battle_tank", "win_battle_fighter",
    "win_battle_ship", "win_battle_rocket", "move_building", "sell_building", "use_saboteur", "destroy_units",
    "win_battle", "lose_battle", "finish_quests");

constexpr AchievementType start_production_of(UnitType type) {
    using enum AchievementType;
    // The entries must follow the order of `UnitType`: ship is 2 and picks the third. If a unit
    // type were added without an entry, its element would be zero-initialised and so mean
    // `population`.
    return EnumMap<UnitType, AchievementType>{start_production_tank, start_production_fighter, start_production_ship,
                                              start_production_rocket}[type];
}

// Gives the counter for one unit type only; `win_battle` is a separate counter that this never
// returns.
constexpr AchievementType win_battle_with(UnitType type) {
    using enum AchievementType;
    // Listing the counters by name keeps the result independent of where they stand in
    // `AchievementType`.
    return EnumMap<UnitType, AchievementType>{win_battle_tank, win_battle_fighter, win_battle_ship,
                                              win_battle_rocket}[type];
}

/// What a quest goal counts. A `winbattles` report counts for its goals whatever their object.
enum class QuestCommand { build, assign, research, educate, produce, destroyunits, winbattle, winbattles };
// `parse` compares whole words, so "winbattle" and "winbattles" stay distinct although one begins
// with the other.
template <>
inline constexpr auto spellings<QuestCommand> = spelled_up_to<QuestCommand::winbattles>("build", "assign", "research",
                                                                                        "educate", "produce",
                                                                                        "destroyunits", "winbattle",
                                                                                        "winbattles");

} // namespace garrison
