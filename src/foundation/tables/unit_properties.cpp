/*
 * Joins the balancing tables with the save: force and health depend on the stored research level,
 * unlocking on the stored player level, speed and selling price on the unit alone. Nothing is
 * cached, so a changed level counts at the next call.
 */
#include "foundation/tables/unit_properties.h"

#include "engine/log.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"

namespace garrison {
namespace {

// Unit and level must both match. Without such a row the result is a row of zeros, so `unit_force`
// and `unit_health` need no null check.
BattleUnitUpgradeRow current_upgrade(UnitName unit) {
    using Row = BattleUnitUpgradeRow;
    const Row* row = tables().battle_unit_upgrades.find(&Row::unit_name, unit, &Row::upgrade_level, unit_level(unit));
    if (!row) _log("couldn't find unit ", spelling(unit), " with upgrade level ", unit_level(unit));
    return row ? *row : Row{};
}

const ProductionRow* production_row(UnitName unit) {
    return tables().production.find(&ProductionRow::item_name, spelling(unit));
}

} // namespace

int unit_level(UnitName unit) { return io_int(Section::research, unit); }

double unit_speed(UnitName unit) {
    const EmitterPropertiesRow* row = tables().emitter_properties.find(&EmitterPropertiesRow::unit_name, unit);
    if (!row) _log("couldn't find unit speed for unit ", spelling(unit));
    return row ? row->unit_speed : 0;
}

double unit_force(UnitName unit) { return current_upgrade(unit).unit_damage_force; }

double unit_health(UnitName unit) { return current_upgrade(unit).unit_health; }

bool unit_enabled(UnitName unit) {
    const ProductionRow* row = production_row(unit);
    if (!row) _log("unit_enabled: couldn't find unit name -> ", spelling(unit));
    // The bound is inclusive: a unit available from level 5 is enabled at level 5. One without a
    // row stays locked.
    return row && row->level_available <= io_int(Section::user, "level");
}

int unit_sell_price(UnitName unit) {
    const ProductionRow* row = production_row(unit);
    return row ? row->item_price_sell : 0;
}

} // namespace garrison
