/*
 * Checks that the balancing tables are complete and agree with each other and with the game's
 * vocabularies. check_tables runs one check per subject; they share nothing but the loaded sheets,
 * so none depends on another having run. Completeness is tested from the vocabulary or number
 * range towards the rows, and references from the rows towards the table they name. Both
 * directions are needed, since one finds gaps and the other finds strays.
 */
#include "dev/data_check/rules.h"
#include "foundation/tables/rows.h"
#include "foundation/vocabulary/items.h"
#include "foundation/vocabulary/regions.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr int last_unit_stage = 10;
constexpr int arrival_time_count = 30;

// Compares neighbours in file order, so the rows must also be sorted. Equal values are faults;
// fewer than two rows pass.
void expect_rising(const std::vector<const SheetRow*>& rows, std::string_view column) {
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (rows[index]->whole(column) <= rows[index - 1]->whole(column)) {
            rows[index]->fault(column, " is no higher than on line ", rows[index - 1]->number);
        }
    }
}

void check_levels_and_missions(const BalanceSheets& sheets) {
    sheets.levels.expect_range("level", 1, last_player_level);
    expect_rising(sheets.levels.where({}), "experience");
    sheets.waves.expect_range("mission", 1, mission_count);
    sheets.bunkers.expect_range("mission", 1, mission_count);
    // The file's length sets the number of stages: 12 lines must hold the stages 1 to 12, once
    // each. A malformed line therefore also shows up as a missing stage.
    sheets.storage.expect_range("stage", 1, sheets.storage.last_line.number);
    expect_rising(sheets.storage.where({}), "capacity");
    // A minimum, so further lines are allowed.
    if (sheets.arrival_times.last_line.number < arrival_time_count) {
        sheets.arrival_times.last_line.fault("fewer than ", arrival_time_count, " arrival times");
    }
    for (const Sheet* sheet : {&sheets.floor_prices, &sheets.production, &sheets.research, &sheets.education}) {
        for (const SheetRow& row : sheet->rows) {
            if (!sheets.levels.find({{"level", row.text("level")}})) row.fault("there is no level ", row.text("level"));
        }
    }
}

void check_floors(const BalanceSheets& sheets) {
    sheets.floors.expect_unique("id");
    sheets.floors.expect_unique("floor");
    for (const SheetRow& floor : sheets.floors.rows) {
        const Sheet::Filter of_kind{{"floor", floor.text("floor")}};
        // The number of rows sets the range, which exposes gaps: copies 1 and 3 are two rows, so 3
        // is outside 1 to 2 and 2 is missing. The maximum with 1 demands a first copy even of a
        // floor without any price.
        const auto copies = static_cast<int>(sheets.floor_prices.where(of_kind).size());
        sheets.floor_prices.expect_range("copy", 1, std::max(copies, 1), of_kind);
    }
    for (const SheetRow& row : sheets.floor_prices.rows) {
        // Both values must stand on the same row of floors; a known floor with another floor's id
        // fails.
        if (!sheets.floors.find({{"floor", row.text("floor")}, {"id", row.text("id")}})) {
            row.fault("bal_floors.txt has no ", row.text("floor"), " with id ", row.text("id"));
        }
    }
}

void check_item(const SheetRow& row, const BalanceSheets& sheets) {
    const std::string& type = row.text("type");
    const std::optional<UnitName> unit = parse<UnitName>(row.text("item"));
    const bool is_supply_type = type == "cleaner" || type == "airprod" || type == "processing" || type == "producer";
    // A unit's type must be the one its name implies. Anything else must have one of the four
    // supply types.
    if (unit ? type != spelling(type_of(*unit)) : !is_supply_type) row.fault("type ", type, " does not fit the item");

    // Units are made on the floor of their type, supplies on that of their resource: type
    // "producer" with resource "x" belongs on "x_floor".
    const std::string floor = (unit ? type : row.text("resource")) + "_floor";
    if (row.text("floor") != floor) row.fault("the item is made on the ", floor, ", not the ", row.text("floor"));
    if (!sheets.floors.find({{"floor", row.text("floor")}})) row.fault("bal_floors.txt has no ", row.text("floor"));
}

void check_production(const BalanceSheets& sheets) {
    std::vector<std::string_view> items = items_get_all();
    for (std::string_view& item : items) {
        // Cuts each entry at its first space, in place, because the loop over the rows below
        // compares against the bare names. An entry without a space stays whole.
        item = item.substr(0, item.find(' '));
        sheets.production.expect_one({{"item", std::string(item)}});
    }
    for (const SheetRow& row : sheets.production.rows) {
        if (std::ranges::count(items, row.text("item")) == 0) row.fault("there is no item ", row.text("item"));
        check_item(row, sheets);
    }
}

void check_units(const BalanceSheets& sheets) {
    for (const UnitName unit : every<UnitName>) {
        // The strength tables call the column "unit", the research and education tables "name",
        // hence two filters for the same unit.
        const Sheet::Filter of_unit{{"unit", text_of(unit)}, {"type", text_of(type_of(unit))}};
        sheets.units.expect_one(of_unit);
        // Strength starts at level 0, which makes 11 rows for each unit, while research and
        // courses run from 1 to 10.
        sheets.upgrades.expect_range("research level", 0, last_unit_stage, of_unit);
        sheets.aliens.expect_range("research level", 0, last_unit_stage, of_unit);
        const Sheet::Filter of_line{{"name", text_of(unit)}, {"type", text_of(type_of(unit))}};
        sheets.research.expect_range("stage", 1, last_unit_stage, of_line);
        sheets.education.expect_range("stage", 1, last_unit_stage, of_line);
    }
}

void check_research_and_courses(const BalanceSheets& sheets) {
    sheets.research.expect_unique("id");
    sheets.education.expect_unique("id");
    for (const SheetRow& row : sheets.research.rows) {
        // A unit type is looked up in production's type column, any other type in its resource
        // column.
        const std::string_view group = parse<UnitType>(row.text("type")) ? "type" : "resource";
        if (!sheets.production.find({{"item", row.text("name")}, {group, row.text("type")}})) {
            row.fault("bal_production.txt has no ", row.text("type"), " item ", row.text("name"));
        }
    }
    for (const SheetRow& row : sheets.education.rows) {
        // Courses whose type is not a unit type are not checked for their name here.
        if (parse<UnitType>(row.text("type")) && !parse<UnitName>(row.text("name"))) {
            row.fault("there is no unit ", row.text("name"));
        }
    }
}

void check_achievements(const Sheet& achievements) {
    achievements.expect_unique("id");
    for (const AchievementType type : every<AchievementType>) {
        const Sheet::Filter of_type{{"type", text_of(type)}};
        const std::vector<const SheetRow*> tiers = achievements.where(of_type);
        if (tiers.empty()) {
            achievements.last_line.fault("no row for type ", type);
            // Without rows there is no front() to read below.
            continue;
        }
        const AchievementRow first{.id = tiers.front()->whole("id"), .reward_booster = {}};
        // Works back from whichever tier comes first in the file: if id 7 is tier 2, the type's
        // ids start at 7 - 2 + 1 = 6. The ids of a type must then fill tier_count consecutive
        // numbers.
        const int first_id = first.id - first.tier() + 1;
        achievements.expect_range("id", first_id, first_id + AchievementRow::tier_count - 1, of_type);
        expect_rising(tiers, "goal");
    }
    for (const SheetRow& row : achievements.rows) {
        const int grade = row.whole("grade");
        // Without a booster the grade means nothing and may be any whole number.
        if (row.text("booster") != "null" && (grade < 1 || grade > grade_count)) row.fault("there is no grade ", grade);
    }
}

} // namespace

void check_tables(const BalanceSheets& sheets) {
    check_levels_and_missions(sheets);
    check_floors(sheets);
    check_production(sheets);
    check_units(sheets);
    check_research_and_courses(sheets);
    check_achievements(sheets.achievements);
    for (const BoosterKind kind : every<BoosterKind>) sheets.boosters.expect_one({{"kind", text_of(kind)}});
}

} // namespace garrison
