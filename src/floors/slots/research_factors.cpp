#include "floors/slots/research_factors.h"

#include "floors/slots/research.h"
#include "foundation/tables/tables.h"

#include <cmath>

namespace garrison {
namespace {

const BattleUnitUpgradeRow* player_row(UnitName unit, int level) {
    using Row = BattleUnitUpgradeRow;
    return tables().battle_unit_upgrades.find(&Row::unit_name, unit, &Row::upgrade_level, level);
}

const AlienPropertiesRow* alien_row(UnitName unit, int level) {
    using Row = AlienPropertiesRow;
    return tables().alien_properties.find(&Row::unit_name, unit, &Row::upgrade_id, level);
}

template <class Row>
double value_of(const Row* row, UnitProperty property) {
    if (!row) return 0;
    return property == UnitProperty::force ? row->unit_damage_force : row->unit_health;
}

double ratio(double part, double whole) { return whole == 0 ? 0 : part / whole; }

} // namespace

double research_get_unit_property_factor(ResearchParty party, UnitName unit, UnitProperty property, int level) {
    if (level >= max_research_level) return 1;
    const double current = party == ResearchParty::alien ? value_of(alien_row(unit, level), property)
                                                         : value_of(player_row(unit, level), property);
    return ratio(current, value_of(player_row(unit, max_research_level), property));
}

double research_get_factor_unit(UnitName unit, int level) {
    const AlienPropertiesRow* alien = alien_row(unit, level - 1);
    const BattleUnitUpgradeRow* player = player_row(unit, level - 1);
    if (level > max_research_level || !alien || !player) return 0;
    if (type_of(unit) == UnitType::rocket) return player->unit_damage_force / 4;
    const double ours = ratio(player->unit_damage_force, alien->unit_health);
    const double theirs = ratio(alien->unit_damage_force, player->unit_health);
    return std::abs(ratio(theirs - ours, theirs + ours));
}

double research_get_increase_factor_unit(UnitName unit, int level) {
    if (level > max_research_level) return 0;
    const double before = research_get_factor_unit(unit, level - 1);
    const double after = research_get_factor_unit(unit, level);
    return ratio(after - before, after + before);
}

} // namespace garrison
