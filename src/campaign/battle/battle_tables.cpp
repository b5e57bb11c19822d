/*
 * Turns table rows into the plain numbers that the battle works with. A lookup picks the row for a
 * unit, and a template copies its wave or its fighting values out of it; a missing row travels on
 * as an empty optional. The player's values are spread over two tables, while an alien's stand in
 * one. The figures for a mission are looked up by its id.
 */
#include "campaign/battle/battle_tables.h"

#include "engine/frames.h"
#include "engine/log.h"
#include "foundation/tables/tables.h"
#include "foundation/tables/unit_properties.h"
#include "foundation/util/numbers.h"

namespace garrison {
namespace {

/// A wave of this many costs twice as much as a single unit.
constexpr double wave_of_double_cost = 5;

const AlienPropertiesRow* alien_row(UnitName name) {
    using Row = AlienPropertiesRow;
    return tables().alien_properties.find(&Row::unit_name, name, &Row::upgrade_id, unit_level(name));
}

const BattleUnitUpgradeRow* upgrade_row(UnitName name) {
    using Row = BattleUnitUpgradeRow;
    return tables().battle_unit_upgrades.find(&Row::unit_name, name, &Row::upgrade_level, unit_level(name));
}

// Found by name alone; the unit's level plays no part here, unlike in the two lookups above.
const EmitterPropertiesRow* emitter_row(UnitName name) {
    return tables().emitter_properties.find(&EmitterPropertiesRow::unit_name, name);
}

template <class Row>
std::optional<WaveProperties> wave_of(const Row* row) {
    if (!row) return std::nullopt;
    return WaveProperties{row->unit_speed, frames(row->unit_emitter_cool_down), row->unit_loki_cost};
}

// The two rows may come from different tables. Without the first there is no result at all;
// without the price row the unit still fights, at a price of 0.
template <class Row, class PriceRow>
std::optional<FightingProperties> fighter_of(const Row* row, const PriceRow* price) {
    if (!row) return std::nullopt;
    return FightingProperties{row->unit_health, row->unit_damage_force, frames(row->unit_cool_down),
                              price ? price->unit_loki_price : 0};
}

} // namespace

std::optional<WaveProperties> wave_properties(FightParty party, UnitName name) {
    return party == FightParty::player ? wave_of(emitter_row(name)) : wave_of(alien_row(name));
}

std::optional<FightingProperties> fighting_properties(FightParty party, UnitName name) {
    if (party == FightParty::player) return fighter_of(upgrade_row(name), emitter_row(name));
    const AlienPropertiesRow* row = alien_row(name);
    // An alien's row holds its price too, so it serves as both arguments.
    return fighter_of(row, row);
}

double fight_emitter_cost(FightParty party, UnitName name) {
    const std::optional<WaveProperties> wave = wave_properties(party, name);
    if (!wave) _log("Unable to find cost for ", spelling(name));
    return wave.value_or(WaveProperties{}).loki_cost;
}

// The logarithm of 1 is 0, so a wave of one costs the base. With a base of 100, a wave of 5 comes
// to 200 and one of 25 to 300, before rounding. A size of 0 or less has no usable logarithm and
// gets the base back unrounded.
double fight_emitter_child_loki_cost(double base_cost, int wave_size) {
    if (wave_size <= 0) return base_cost;
    return round_ext(base_cost * (1 + std::log(wave_size) / std::log(wave_of_double_cost)), -1);
}

int aliens_per_wave(int mission_id) {
    const AlienWaveRow* row = tables().alien_waves.find(&AlienWaveRow::mission_id, mission_id);
    if (!row) _log("aliens_per_wave: found no fitting mission entry");
    return row ? row->aliens_per_wave : 0;
}

std::optional<double> bunker_health(int mission_id) {
    if (const auto* row = tables().bunker.find(&BattleBunkerRow::mission_id, mission_id)) return row->bunker_health;
    _log("Couldn't find mission_id for bunker");
    return std::nullopt;
}

} // namespace garrison
