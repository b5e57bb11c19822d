#include "foundation/tables/unit_properties.h"

#include "engine/log.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"

#include <algorithm>

namespace garrison {
namespace {

template <class Row>
Row or_blank(const Row* row, UnitName unit) {
    if (!row) _log("unit_properties: no row for ", spelling(unit));
    return row ? *row : Row{};
}

BattleUnitUpgradeRow current_upgrade(UnitName unit) {
    using Row = BattleUnitUpgradeRow;
    return or_blank(tables().battle_unit_upgrades.find(&Row::unit_name, unit, &Row::upgrade_level, unit_level(unit)),
                    unit);
}

const ProductionRow* production_row(UnitName unit) {
    return tables().production.find(&ProductionRow::item_name, spelling(unit));
}

} // namespace

int unit_level(UnitName unit) { return io_int(Section::research, unit); }

double unit_speed(UnitName unit) {
    return or_blank(tables().emitter_properties.find(&EmitterPropertiesRow::unit_name, unit), unit).unit_speed;
}

double unit_force(UnitName unit) { return current_upgrade(unit).unit_damage_force; }

double unit_health(UnitName unit) { return current_upgrade(unit).unit_health; }

bool unit_enabled(UnitName unit) {
    const ProductionRow* row = production_row(unit);
    if (!row) _log("unit_enabled: couldn't find unit name -> ", spelling(unit));
    return row && row->level_available <= io_int(Section::user, "level");
}

int unit_sell_price(UnitName unit) {
    const ProductionRow* row = production_row(unit);
    return row ? row->item_price_sell : 0;
}

void unit_sell(UnitName unit, int amount) {
    const double sold = std::max(0, std::min(amount, io_int(Section::storage, unit)));
    io_add(Section::user, "coins", sold * unit_sell_price(unit));
    io_add(Section::storage, unit, -sold);
}

} // namespace garrison
