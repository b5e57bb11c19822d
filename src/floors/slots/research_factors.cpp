/*
 * Turns the upgrade tables of the player and the aliens into ratios for display. One function
 * compares a single property with the player's top level; the other two compare both sides' damage
 * per health and how that comparison moves between levels. Divisions go through ratio(), so a zero
 * divisor gives 0.
 */
#include "floors/slots/research_factors.h"

#include "engine/log.h"
#include "floors/slots/research.h"
#include "foundation/tables/tables.h"

#include <cmath>

namespace garrison {
namespace {

std::vector<const BattleUnitUpgradeRow*> player_rows(UnitName unit, int level) {
    using Row = BattleUnitUpgradeRow;
    return tables().battle_unit_upgrades.where(&Row::unit_name, unit, &Row::upgrade_level, level);
}

// Alien rows are selected by upgrade_id where the player's use upgrade_level.
std::vector<const AlienPropertiesRow*> alien_rows(UnitName unit, int level) {
    using Row = AlienPropertiesRow;
    return tables().alien_properties.where(&Row::unit_name, unit, &Row::upgrade_id, level);
}

/// Of several rows for one level, the last counts.
template <class Row>
double value_of(const std::vector<const Row*>& rows, UnitProperty property) {
    if (rows.empty()) return 0;
    return property == UnitProperty::force ? rows.back()->unit_damage_force : rows.back()->unit_health;
}

double ratio(double part, double whole) { return whole == 0 ? 0 : part / whole; }

} // namespace

double research_get_unit_property_factor(FightParty party, UnitName unit, UnitProperty property, int level) {
    // The top level and anything above it count as full for both parties, without a table lookup.
    if (level >= max_research_level) return 1;
    const double current = party == FightParty::alien ? value_of(alien_rows(unit, level), property)
                                                      : value_of(player_rows(unit, level), property);
    // Aliens too are measured against the player's top value, so their share can exceed 1. A force
    // of 30 against a top of 120 gives 0.25.
    return ratio(current, value_of(player_rows(unit, max_research_level), property));
}

double research_get_factor_unit(UnitName unit, int level) {
    if (level > max_research_level) return 0;
    const auto aliens = alien_rows(unit, level - 1);
    const auto players = player_rows(unit, level - 1);
    if (aliens.empty()) _log("unable to find current alien map for ", spelling(unit), " with level ", level - 1);
    if (players.empty()) _log("unable to find current unit map for ", spelling(unit), " with level ", level - 1);
    if (aliens.empty() || players.empty()) return 0;
    const AlienPropertiesRow* alien = aliens.front();
    const BattleUnitUpgradeRow* player = players.front();
    // Rockets are not compared with the aliens, so this value is no share and can exceed 1.
    if (type_of(unit) == UnitType::rocket) return player->unit_damage_force / 4;
    const double ours = ratio(player->unit_damage_force, alien->unit_health);
    const double theirs = ratio(alien->unit_damage_force, player->unit_health);
    // With ours 0.2 and theirs 0.3 the result is 0.1 / 0.5 = 0.2. Equal sides give 0, and the sign
    // is dropped, so it does not tell who leads.
    return std::abs(ratio(theirs - ours, theirs + ours));
}

double research_get_increase_factor_unit(UnitName unit, int level) {
    if (level > max_research_level) return 0;
    const double before = research_get_factor_unit(unit, level - 1);
    const double after = research_get_factor_unit(unit, level);
    // Negative when the gap shrinks. From 0.2 to 0.3 it is 0.1 / 0.5 = 0.2, and from 0 to any
    // positive gap it is 1.
    return ratio(after - before, after + before);
}

} // namespace garrison
