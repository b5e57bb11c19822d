#pragma once

#include "foundation/tables/rows.h"

#include <vector>

namespace garrison {

/// The rows of one file, in file order. They never change after loading, so pointers to them last for the run.
template <class Row>
struct Table : std::vector<Row> {
    Table() = default;
    Table(std::vector<Row> rows) : std::vector<Row>(std::move(rows)) {}

    /// The first row with that value in the column, or null: `research.find(&ResearchRow::upgrade_id, 7)`.
    /// Further pairs of a column and a value narrow the search.
    template <class... Conditions>
    const Row* find(const Conditions&... conditions) const {
        for (const Row& row : *this) {
            if (matches(row, conditions...)) return &row;
        }
        return nullptr;
    }

    /// All rows that `find` would accept.
    template <class... Conditions>
    std::vector<const Row*> where(const Conditions&... conditions) const {
        std::vector<const Row*> found;
        for (const Row& row : *this) {
            if (matches(row, conditions...)) found.push_back(&row);
        }
        return found;
    }

private:
    static bool matches(const Row& /*row*/) { return true; }
    template <class Field, class Wanted, class... Rest>
    static bool matches(const Row& row, Field Row::*column, const Wanted& wanted, const Rest&... rest) {
        return row.*column == wanted && matches(row, rest...);
    }
};

/// The game's numbers. A table whose file is missing is empty.
struct LoaderBalancing {
    Table<BattleUnitUpgradeRow> battle_unit_upgrades;
    Table<AlienPropertiesRow> alien_properties;
    Table<AlienWaveRow> alien_waves;
    Table<EmitterPropertiesRow> emitter_properties;
    Table<FloorRow> floors;
    Table<FloorPriceRow> floor_prices;
    Table<ProductionRow> production;
    Table<LevelXpRow> level_xp;
    Table<EducationRow> education;
    Table<ResearchRow> research;
    Table<StorageUpgradeRow> upgrades_storage;
    Table<BattleBunkerRow> bunker;
    Table<BoosterRow> booster;
    Table<AchievementRow> achievements;
    std::vector<double> base_time; ///< Entry n - 1 is the wait for the nth officer of one kind.
    bool loaded = false;
};

/// Empty until the loading screen has run `load_balancing`.
const LoaderBalancing& tables();
void load_balancing();

/// An estimate in bytes of what a table takes.
template <class Row>
std::size_t memory_get(const std::vector<Row>& table) {
    return table.size() * sizeof(Row);
}

} // namespace garrison
