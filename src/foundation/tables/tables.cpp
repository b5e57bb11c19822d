/*
 * Loads the balancing files into the one set of tables that `tables` hands out. For each row file,
 * `load` passes a row function to `read_table`, which gives it a `RowReader` per line; the
 * function takes the columns in order, and a line with an unknown required word is logged and
 * dropped. The base times are a plain list of numbers and bypass that path. `load_balancing` has
 * to run before lookups can find anything, and it replaces all the rows at once, so running it
 * again would invalidate pointers to the earlier ones.
 */
#include "foundation/tables/tables.h"

#include "foundation/game.h"
#include "foundation/tables/row_reader.h"
#include "foundation/text/conversions.h"
#include "foundation/util/debug.h"

#include <algorithm>

// The fields of a braced list are read from left to right, so each reader below shows its file's column order.

namespace garrison {
namespace {

constexpr double unit_reload_seconds = 1;
constexpr double rocket_reload_seconds = 4;

/// Two columns: the price in coins, and the premium price that applies when that is 0.
Price read_price(RowReader& line) {
    // Both columns are read before the choice, so the cursor ends behind the pair whichever price
    // applies: "200|5" costs 200 coins, "0|5" costs 5 premium.
    const int coins = line.whole();
    const int premium = line.whole();
    return coins > 0 ? Price{coins, Currency::coins} : Price{premium, Currency::premium};
}

/// A table may still use the boosters' earlier names.
std::string with_current_booster_names(std::string name) {
    return replace_first(replace_first(std::move(name), "shot_power", "shoot"), "wall", "bunker");
}

/// The same for an achievement's type, where only the wall that ends a word was renamed.
std::string with_current_achievement_names(std::string type) {
    // The pattern needs the underscore, so a type that starts with "wall" keeps that word.
    return replace_first(replace_first(std::move(type), "shot_power", "shoot"), "_wall", "_bunker");
}

/// Two columns: a kind or "null", and a grade.
std::optional<BoosterId> read_booster_reward(RowReader& line) {
    // The kind is parsed without `required`, so "null" means no reward and does not break the row.
    // The grade is read even then, to keep the cursor in step.
    const std::optional<BoosterKind> kind = parse<BoosterKind>(with_current_booster_names(line.text()));
    // A blank grade reads as 0 and becomes 1, and a too high one becomes the highest. `BoosterRow`
    // is indexed by grade - 1, so the range matters.
    const int grade = std::clamp(line.whole(), 1, grade_count);
    return kind ? std::optional(booster_of(*kind, grade)) : std::nullopt;
}

BattleUnitUpgradeRow read_unit_upgrade(RowReader& line) {
    BattleUnitUpgradeRow row{.upgrade_level = line.skip().whole(),
                             .unit_type = line.word<UnitType>(),
                             .unit_name = line.word<UnitName>(),
                             .unit_health = line.number(),
                             .unit_damage_force = line.number()};
    // The file has no column for this. It follows from the name, so it can be set only after
    // `unit_name` is read: 4 seconds for a rocket, 1 for other types.
    row.unit_cool_down = type_of(row.unit_name) == UnitType::rocket ? rocket_reload_seconds : unit_reload_seconds;
    return row;
}

// The cooldown takes no column and is 1 second for each alien, while the column behind the damage
// is passed over. The loki price stands before the loki cost here, the reverse of
// `read_emitter_properties`.
AlienPropertiesRow read_alien_properties(RowReader& line) {
    return {.upgrade_id = line.skip().whole(),
            .unit_type = line.word<UnitType>(),
            .unit_name = line.word<UnitName>(),
            .unit_health = line.number(),
            .unit_damage_force = line.number(),
            .unit_cool_down = unit_reload_seconds,
            .unit_speed = line.skip().number(),
            .unit_emitter_cool_down = line.number(),
            .unit_loki_price = line.number(),
            .unit_loki_cost = line.number()};
}

// Columns 2 and 3 are passed over: "7|x|y|5|100|20" is mission 7 with 5 aliens per wave, 100 money
// and 20 xp.
AlienWaveRow read_alien_wave(RowReader& line) {
    return {.mission_id = line.whole(),
            .aliens_per_wave = line.skip(2).whole(),
            .money_per_mission = line.whole(),
            .xp_per_mission = line.whole()};
}

EmitterPropertiesRow read_emitter_properties(RowReader& line) {
    return {.unit_type = line.skip().word<UnitType>(),
            .unit_name = line.word<UnitName>(),
            .unit_speed = line.number(),
            .unit_emitter_cool_down = line.number(),
            .unit_loki_cost = line.number(),
            .unit_loki_price = line.number()};
}

FloorRow read_floor(RowReader& line) {
    return {.building_id = line.whole(),
            .building_identifier = line.word<BuildingIdentifier>(),
            .building_coins_finish = line.whole()};
}

// `read_price` takes columns 5 and 6, which leaves the building time in column 7.
FloorPriceRow read_floor_price(RowReader& line) {
    return {.building_identifier = line.word<BuildingIdentifier>(),
            .building_id = line.whole(),
            .amount = line.whole(),
            .building_level_available = line.whole(),
            .price = read_price(line),
            .building_time = line.number()};
}

// Columns 1 and 4 are passed over. Floor and category are parsed without `required`, because a
// unit has no category; an unknown word in either leaves the field empty and keeps the line.
ProductionRow read_production(RowReader& line) {
    return {.item_type = line.skip().text(),
            .item_name = line.text(),
            .prod_floor = parse<BuildingIdentifier>(line.skip().text()),
            .item_category = parse<SupplyResource>(line.text()),
            .level_available = line.whole(),
            .prod_time = line.number(),
            .harvest_xp = line.whole(),
            .item_price = line.whole(),
            .item_price_sell = line.whole(),
            .coins_finish = line.whole(),
            .amount = line.number()};
}

LevelXpRow read_level_xp(RowReader& line) {
    return {.player_level = line.whole(), .player_xp = line.whole(), .reward_money = line.whole()};
}

EducationRow read_education(RowReader& line) {
    return {.education_id = line.whole(),
            .education_type = line.text(),
            .education_name = line.text(),
            .education_level = line.whole(),
            .education_level_available = line.whole(),
            .education_time = line.number(),
            .price = read_price(line),
            .coins_finish = line.whole()};
}

// Type and name stay plain text because a line may concern a unit or a supply. They are parsed
// later by `unit` and `resource`, so a misspelled word does not break the line here. Unlike in
// `read_education`, the price is a single column.
ResearchRow read_research(RowReader& line) {
    return {.upgrade_id = line.whole(),
            .research_type = line.text(),
            .research_name = line.text(),
            .upgrade_level = line.whole(),
            .research_level_available = line.whole(),
            .research_time = line.number(),
            .research_price = line.whole(),
            .coins_finish = line.whole()};
}

StorageUpgradeRow read_storage_upgrade(RowReader& line) {
    return {.storage_id = line.whole(), .storage_capacity = line.whole(), .price = read_price(line)};
}

BattleBunkerRow read_battle_bunker(RowReader& line) {
    return {.mission_id = line.whole(), .bunker_health = line.number()};
}

// The kind is required here, unlike in an achievement's reward, so an unknown booster drops the
// line. Three times for grades 1 to 3 come first, then the three prices in the same order.
BoosterRow read_booster(RowReader& line) {
    return {.booster_name = line.required(parse<BoosterKind>(with_current_booster_names(line.skip().text()))),
            .booster_time = {line.number(), line.number(), line.number()},
            .booster_coins = {line.whole(), line.whole(), line.whole()}};
}

AchievementRow read_achievement(RowReader& line) {
    // Ids start at 1, because `tier` counts from there: id 6 is tier (6 - 1) % 4 + 1 = 2, whereas
    // id 0 would give tier 0.
    return {.id = std::max(1, line.whole()),
            .type = line.required(parse<AchievementType>(with_current_achievement_names(line.text()))),
            .amount = line.skip().number(),
            .reward_coins = line.whole(),
            .reward_premium = line.whole(),
            .reward_booster = read_booster_reward(line)};
}

// Decides whether an empty table still gets its "Loaded" line: `when_read` logs only if there are
// rows, `always` in either case.
enum class Report { when_read, always };

// `Row` is deduced from the function pointer, so the reader alone fixes the table's type. A
// missing file gives an empty table and no error.
template <class Row>
Table<Row> load(std::string_view file, Row (*read_row)(RowReader&), std::string_view title,
                Report report = Report::when_read) {
    Table<Row> table = read_table(file, read_row);
    if (!table.empty() || report == Report::always) _log("Loaded ", title);
    return table;
}

/// Every line counts, since an entry is found by its place.
std::vector<double> load_base_times() {
    std::vector<double> times;
    // A line without a number becomes 0 instead of being dropped, so the entries behind it keep
    // their places.
    for (const std::string& line : read_lines("bal_base_times.txt")) times.push_back(parse_number(line));
    if (!times.empty()) _log("Loaded Base Times!");
    return times;
}

void log_summary(const LoaderBalancing& all, DateTime load_start) {
    // Adds up `memory_get` over the lists, which counts the rows but not the text their strings
    // hold elsewhere. The base times are not included, and the division below rounds down to whole
    // kB.
    const auto bytes = [](const auto&... lists) { return (memory_get(lists) + ...); };
    const std::size_t total = bytes(all.level_xp, all.battle_unit_upgrades, all.alien_properties, all.alien_waves,
                                    all.emitter_properties, all.floors, all.floor_prices, all.production, all.education,
                                    all.research, all.upgrades_storage, all.bunker, all.booster, all.achievements);
    _log("");
    _log("Finished Loading the Balancing maps: ");
    _log("    - time: ", milliseconds_since(load_start), "ms");
    _log("    - memory: ", total / 1024, " kB");
    _log(log_ruler);
    _log("");
}

} // namespace

const LoaderBalancing& tables() { return globals_of<LoaderBalancing>(); }

void load_balancing() {
    _log("");
    _log(log_ruler);
    _log("Load Balancing...");
    const DateTime load_start = now();
    // The loads run in the order of the list, which has to be the order of the members. The new
    // set is complete before it is assigned, so `tables` shows the former content until then.
    // `loaded` says that loading ran, not that each file was found.
    globals_of<LoaderBalancing>() = {
        .battle_unit_upgrades = load("bal_upgrades_player.txt", read_unit_upgrade, "Unit Properties", Report::always),
        .alien_properties = load("bal_upgrades_alien.txt", read_alien_properties, "Alien Properties"),
        .alien_waves = load("bal_waves_alien.txt", read_alien_wave, "Alien Waves"),
        .emitter_properties = load("bal_units_player.txt", read_emitter_properties, "Emitter Properties"),
        .floors = load("bal_floors.txt", read_floor, "Floors"),
        .floor_prices = load("bal_floors_prices.txt", read_floor_price, "Floor Prices"),
        .production = load("bal_production.txt", read_production, "Production"),
        .level_xp = load("bal_level_xp.txt", read_level_xp, "Level XP"),
        .education = load("bal_education.txt", read_education, "Education"),
        .research = load("bal_research.txt", read_research, "Research"),
        .upgrades_storage = load("bal_storage.txt", read_storage_upgrade, "Upgrades (Storage)"),
        .bunker = load("bal_battle_bunker.txt", read_battle_bunker, "Bunker"),
        .booster = load("bal_boosters.txt", read_booster, "Boosters!"),
        .achievements = load("bal_achievements.txt", read_achievement, "Achievements!"),
        .base_time = load_base_times(),
        .loaded = true};
    // Has to follow the assignment, since it measures what `tables` now returns.
    log_summary(tables(), load_start);
}

} // namespace garrison
