#include "campaign/mission/strength_estimate.h"

#include "campaign/battle/battle_tables.h"
#include "engine/log.h"
#include "foundation/tables/tables.h"
#include "foundation/tables/unit_properties.h"

namespace garrison {
namespace {

std::optional<double> score(const UnitCombatProperties& own, const UnitCombatProperties& foe, int count) {
    if (count == 0) return 0;
    const double effort = own.cooldown * foe.health * fight_emitter_child_loki_cost(own.loki, count);
    if (effort == 0) return std::nullopt;
    return own.damage / effort * 100;
}

} // namespace

UnitCombatProperties balancing_get_unit_properties(UnitName unit) {
    const EmitterPropertiesRow* emitter = tables().emitter_properties.find(&EmitterPropertiesRow::unit_name, unit);
    return {.damage = unit_force(unit),
            .health = unit_health(unit),
            .loki = emitter ? emitter->unit_loki_cost : 0,
            .speed = unit_speed(unit)};
}

UnitCombatProperties balancing_get_alien_properties(UnitName unit) {
    using Row = AlienPropertiesRow;
    if (const Row* row = tables().alien_properties.find(&Row::unit_name, unit, &Row::upgrade_id, unit_level(unit))) {
        return {.damage = row->unit_damage_force,
                .health = row->unit_health,
                .loki = row->unit_loki_cost,
                .speed = row->unit_speed};
    }
    _log("balancing_get_alien_properties: no row for ", spelling(unit));
    return {};
}

std::optional<double> balancing_get_factor_player(UnitName unit, int count) {
    return score(balancing_get_unit_properties(unit), balancing_get_alien_properties(unit), count);
}

std::optional<double> balancing_get_factor_alien(UnitName unit, int count) {
    return score(balancing_get_alien_properties(unit), balancing_get_unit_properties(unit), count);
}

std::optional<double> balancing_get_weight_factor(UnitName unit, int player_count, int alien_count) {
    const std::optional<double> player = balancing_get_factor_player(unit, player_count);
    const std::optional<double> alien = balancing_get_factor_alien(unit, alien_count);
    if (!player || !alien || *alien == 0) return std::nullopt;
    return *player / *alien * (*player + *alien) / 2;
}

} // namespace garrison
