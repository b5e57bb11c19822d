/*
 * Loads the balancing tables and gives each its column layout. Constructing BalanceSheets reads
 * the files through one DataAudit, which must outlive the sheets because their rows report into it
 * later. Column order is part of the file format: fields are matched to columns by position, and a
 * field that its kind refuses drops the whole row. Rule checks may therefore rely on what the
 * kinds promise, for instance that a quest's command parses.
 */
#include "dev/data_check/balance_sheets.h"

#include "foundation/tables/rows.h"

namespace garrison {
namespace {

using namespace field;

// The description completes a fault message, hence the article: floor "x" is not a floor kind. A
// row with a spelling that the vocabulary cannot parse is left out of the sheet.
constexpr FieldKind floor_name = word<BuildingIdentifier>("a floor kind");
constexpr FieldKind unit_type = word<UnitType>("a unit type");
constexpr FieldKind unit_name = word<UnitName>("a unit");

using Columns = std::vector<Column>;

// Joins layouts so that shared runs of columns are written once. A bare braced list cannot be an
// operand of +, which is why joined layouts below spell out Columns. The order of the operands is
// the order in the file.
Columns operator+(Columns left, const Columns& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Seven columns that upgrades uses alone and aliens extends by four, so a change here alters the
// format expected of both files.
Columns unit_strength() {
    return {{"id", any},          {"research level", whole}, {"type", unit_type}, {"unit", unit_name},
            {"health", positive}, {"damage", positive},      {"reload", any}};
}

// A price may be 0 in either currency, since whole accepts it. In floor_prices the pair stands
// between level and time: 4 + 2 + 1 = 7 fields.
Columns price() { return {{"coins", whole}, {"premium", whole}}; }

} // namespace

// clang-format off
BalanceSheets::BalanceSheets(DataAudit& audit)
    : levels(audit, "bal_level_xp.txt", {{"level", whole}, {"experience", whole}, {"coins", whole}}),
      floors(audit, "bal_floors.txt", {{"id", whole}, {"floor", floor_name}, {"finish price", positive}}),
      floor_prices(audit, "bal_floors_prices.txt",
          Columns{{"floor", floor_name}, {"id", whole}, {"copy", whole}, {"level", whole}} + price() +
          Columns{{"time", positive}}),
      production(audit, "bal_production.txt",
          {{"id", any}, {"type", name}, {"item", name}, {"category", any}, {"floor", floor_name}, {"resource", name},
           {"level", whole}, {"time", positive}, {"experience", whole}, {"price", whole}, {"resale price", whole},
           {"finish price", positive}, {"yield", positive}}),
      research(audit, "bal_research.txt",
          {{"id", whole}, {"type", name}, {"name", name}, {"stage", whole}, {"level", whole}, {"time", positive},
           {"price", whole}, {"finish price", positive}}),
      education(audit, "bal_education.txt",
          Columns{{"id", whole}, {"type", name}, {"name", name}, {"stage", whole}, {"level", whole},
                  {"time", positive}} + price() + Columns{{"finish price", positive}}),
      storage(audit, "bal_storage.txt", Columns{{"stage", whole}, {"capacity", positive}} + price()),
      arrival_times(audit, "bal_base_times.txt", {{"time", positive}}),
      upgrades(audit, "bal_upgrades_player.txt", unit_strength()),
      units(audit, "bal_units_player.txt",
          {{"id", any}, {"type", unit_type}, {"unit", unit_name}, {"speed", number}, {"pause", number},
           {"cost", number}, {"bounty", number}}),
      aliens(audit, "bal_upgrades_alien.txt",
          unit_strength() + Columns{{"speed", number}, {"pause", number}, {"bounty", number}, {"cost", number}}),
      waves(audit, "bal_waves_alien.txt",
          {{"mission", whole}, {"level", any}, {"waves", any}, {"aliens", positive}, {"coins", whole},
           {"experience", whole}, {"charge", any}}),
      bunkers(audit, "bal_battle_bunker.txt", {{"mission", whole}, {"health", positive}}),
      boosters(audit, "bal_boosters.txt",
          {{"id", any}, {"kind", word<BoosterKind>("a booster kind")}, {"time 1", positive}, {"time 2", positive},
           {"time 3", positive}, {"price 1", positive}, {"price 2", positive}, {"price 3", positive}}),
      achievements(audit, "bal_achievements.txt",
          Columns{{"id", whole}, {"type", word<AchievementType>("an achievement type")}, {"tier", any},
                  {"goal", positive}} + price() +
          Columns{{"booster", word_or_null<BoosterKind>("a booster kind")}, {"grade", whole}}),
      quests(audit, "bal_quests.txt",
          {{"id", whole}, {"object", name}, {"command", word<QuestCommand>("a quest command")}, {"level", whole},
           {"coins", whole}, {"amount", positive}, {"experience", whole},
           {"booster", word_or_null<BoosterId>("a booster")}, {"premium", whole}}) {}
// clang-format on

} // namespace garrison
