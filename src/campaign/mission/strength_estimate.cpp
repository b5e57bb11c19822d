/*
 * Scores a unit against its matching alien from table values. Each side's score sets its damage
 * against the other side's health and its own loki cost, and the weight factor combines the two
 * scores. An empty result means that a divisor was 0, and it is passed on to the caller.
 */
#include "campaign/mission/strength_estimate.h"

#include "campaign/battle/battle_tables.h"
#include "engine/log.h"
#include "foundation/tables/tables.h"
#include "foundation/tables/unit_properties.h"

namespace garrison {
namespace {

std::optional<double> score(const UnitCombatProperties& own, const UnitCombatProperties& foe, int count) {
    // No units give a valid score of 0, which differs from the empty result below.
    if (count == 0) return 0;
    const double effort = own.cooldown * foe.health * fight_emitter_child_loki_cost(own.loki, count);
    // A foe without a table row has health 0 and ends here. Otherwise, damage 20 against an effort
    // of 50 scores 40.
    if (effort == 0) return std::nullopt;
    return own.damage / effort * 100;
}

} // namespace

UnitCombatProperties balancing_get_unit_properties(UnitName unit) {
    using Row = BattleUnitUpgradeRow;
    const Row* upgrade =
        tables().battle_unit_upgrades.find(&Row::unit_name, unit, &Row::upgrade_level, unit_level(unit));
    if (!upgrade) _log("balancing_get_unit_properties: no row for ", spelling(unit), " at level ", unit_level(unit));
    const EmitterPropertiesRow* emitter = tables().emitter_properties.find(&EmitterPropertiesRow::unit_name, unit);
    if (!emitter) _log("balancing_get_unit_properties: no emitter row for ", spelling(unit));
    // The two lookups fail separately: a missing emitter row zeroes loki and speed but keeps
    // damage and health.
    return {.damage = upgrade ? upgrade->unit_damage_force : 0,
            .health = upgrade ? upgrade->unit_health : 0,
            .loki = emitter ? emitter->unit_loki_cost : 0,
            .speed = emitter ? emitter->unit_speed : 0};
}

UnitCombatProperties balancing_get_alien_properties(UnitName unit) {
    using Row = AlienPropertiesRow;
    // The player's level for the unit also selects the alien's row, so the alien changes with the
    // player's research.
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
    // Only the alien score is a divisor, so a player score of 0 is accepted and gives 0, while an
    // alien count of 0 gives no result.
    if (!player || !alien || *alien == 0) return std::nullopt;
    // The ratio of the scores times their mean: 20 and 10 give 2 * 30 / 2 = 30.
    return *player / *alien * (*player + *alien) / 2;
}

} // namespace garrison
