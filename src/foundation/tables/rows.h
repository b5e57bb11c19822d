#pragma once

#include "foundation/vocabulary/boosters.h"
#include "foundation/vocabulary/floors.h"
#include "foundation/vocabulary/progress.h"
#include "foundation/vocabulary/resources.h"

#include <string>

// The rows of the balancing tables. Times are seconds; `coins_finish` is the premium price of finishing a whole job.

namespace garrison {

/// A player unit's strength at one research level.
struct BattleUnitUpgradeRow {
    int upgrade_level = 0;
    UnitType unit_type{};
    UnitName unit_name{};
    double unit_health = 0;
    double unit_damage_force = 0;
    double unit_cool_down = 0; ///< Between two shots.
};

/// An alien unit's strength at one upgrade.
struct AlienPropertiesRow {
    int upgrade_id = 0;
    UnitType unit_type{};
    UnitName unit_name{};
    double unit_health = 0;
    double unit_damage_force = 0;
    double unit_cool_down = 0;
    double unit_speed = 0;
    double unit_emitter_cool_down = 0;
    double unit_loki_price = 0;
    double unit_loki_cost = 0;
};

/// A mission's enemies and rewards.
struct AlienWaveRow {
    int mission_id = 0;
    int aliens_per_wave = 0;
    int money_per_mission = 0;
    int xp_per_mission = 0;
};

/// What a player unit is like whatever its research level.
struct EmitterPropertiesRow {
    UnitType unit_type{};
    UnitName unit_name{};
    double unit_speed = 0;
    double unit_emitter_cool_down = 0;
    double unit_loki_cost = 0;
    double unit_loki_price = 0;
};

struct FloorRow {
    int building_id = 0;
    BuildingIdentifier building_identifier{};
    int building_coins_finish = 0;
};

/// One copy of a floor kind. A kind can be built as often as it has rows.
struct FloorPriceRow {
    BuildingIdentifier building_identifier{};
    int building_id = 0;
    int amount = 0; ///< Which copy, from 1.
    int building_level_available = 0;
    Price price;
    double building_time = 0;
};

/// A unit or a supply item.
struct ProductionRow {
    std::string item_type; ///< A UnitType, or "cleaner", "airprod", "processing" or "producer".
    std::string item_name;
    std::optional<BuildingIdentifier> prod_floor;
    std::optional<SupplyResource> item_category; ///< Empty for a unit.
    int level_available = 0;
    double prod_time = 0;
    int harvest_xp = 0;
    int item_price = 0;
    int item_price_sell = 0;
    int coins_finish = 0;
    double amount = 0; ///< The supply that one cycle yields.

    /// Empty for a supply item.
    std::optional<UnitName> unit() const { return parse<UnitName>(item_name); }
};

struct LevelXpRow {
    int player_level = 0;
    int player_xp = 0; ///< The total that reaches the level.
    int reward_money = 0;
};

/// One level of a course.
struct EducationRow {
    int education_id = 0;
    std::string education_type; ///< A UnitType, "agent" or a trade.
    std::string education_name;
    int education_level = 0;
    int education_level_available = 0;
    double education_time = 0;
    Price price;
    int coins_finish = 0;
};

/// One level of a line of research.
struct ResearchRow {
    int upgrade_id = 0;
    std::string research_type; ///< A UnitType or a SupplyResource.
    std::string research_name; ///< A UnitName or a supply item.
    int upgrade_level = 0;
    int research_level_available = 0;
    double research_time = 0;
    int research_price = 0;
    int coins_finish = 0;

    /// Exactly one of the two is set.
    std::optional<UnitName> unit() const { return parse<UnitName>(research_name); }
    std::optional<SupplyResource> resource() const { return parse<SupplyResource>(research_type); }
};

/// One stage of the storage floor.
struct StorageUpgradeRow {
    int storage_id = 0;
    int storage_capacity = 0;
    Price price;
};

struct BattleBunkerRow {
    int mission_id = 0;
    double bunker_health = 0;
};

struct BoosterRow {
    BoosterKind booster_name{};
    std::array<double, grade_count> booster_time{}; ///< By grade - 1.
    std::array<int, grade_count> booster_coins{};   ///< The premium price, by grade - 1.
};

/// One tier of an achievement. A type's tiers have consecutive ids.
struct AchievementRow {
    static constexpr int tier_count = 4;

    int id = 0;
    AchievementType type{};
    double amount = 0; ///< The goal.
    int reward_coins = 0;
    int reward_premium = 0;
    std::optional<BoosterId> reward_booster;

    int tier() const { return (id - 1) % tier_count + 1; }
};

} // namespace garrison
