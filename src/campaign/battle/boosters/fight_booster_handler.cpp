/*
 * Runs a countdown for each kind of booster and answers what effect that kind has at the moment.
 * Activation fills the countdown and takes one booster from the stock; the battle step counts
 * down, ends the sounds and gives out the repair's healing. The ordinary step moves a separate
 * fade for each kind, which the overlays read to show and hide themselves.
 */
#include "campaign/battle/boosters/fight_booster_handler.h"

#include "campaign/battle/booster_inventory.h"
#include "campaign/battle/boosters/unit_overlays.h"
#include "campaign/battle/field/combatant.h"
#include "engine/log.h"
#include "engine/world.h"
#include "foundation/motion/tween.h"
#include "foundation/ports/progress_port.h"
#include "foundation/sound/sound.h"

namespace garrison {
namespace {

constexpr EnumMap<BoosterKind, std::optional<SoundId>> loops{SoundId::booster_repair, SoundId::booster_shield,
                                                             SoundId::booster_shield, std::nullopt,
                                                             SoundId::booster_speed,  SoundId::booster_spawn};
constexpr int repair_interval = frames(1);
constexpr double repair_amount = 0.2;

void stop_loop(BoosterKind kind) {
    if (loops[kind]) stop_sound(*loops[kind]);
}

} // namespace

// The handler itself shows nothing. The overlays it creates refer back to it for the strength of
// their effect.
FightBoosterHandler::FightBoosterHandler() {
    visible = false;
    create<UnitShieldOverlay>(*this);
    create<RepairOverlay>(*this);
}

bool FightBoosterHandler::booster_activate(BoosterId id) {
    const BoosterKind kind = kind_of(id);
    const std::optional<BoosterTerms> terms = booster_terms(id);
    if (booster_stock(id) <= 0) {
        _log("booster_activate: user has not enough boosters! ", spelling(id));
        return false;
    }
    if (is_active(kind)) {
        _log("booster_activate: given booster type is already active! ", spelling(kind));
        return false;
    }
    // Past this point nothing can refuse any more, so a failed call neither starts a timer nor
    // costs a booster.
    if (!terms) return false;

    active_boosters[kind].start(frames(terms->seconds));
    _log("booster: ", spelling(kind), " runs for ", terms->seconds, " s");
    if (loops[kind]) play_sound(*loops[kind], 2, true);
    booster_add(id, -1);
    achievement_add(AchievementType::use_powerup);
    return true;
}

double FightBoosterHandler::share_left(BoosterKind kind) const {
    const Countdown& timer = active_boosters[kind];
    if (kind != BoosterKind::repair) return timer.share_left();
    // Rounds the time left up to whole repair intervals, so the share falls in steps. With 3.2 of
    // 5 seconds left it counts as 4 seconds and gives 0.8.
    const int repair_steps = (timer.remaining() + repair_interval - 1) / repair_interval;
    return static_cast<double>(repair_steps * repair_interval) / timer.duration();
}

void FightBoosterHandler::on_step() {
    BattleActor::on_step();
    for (const BoosterKind kind : every<BoosterKind>) {
        if (is_active(kind)) {
            fades[kind] = 1;
        } else {
            // The overlays skip their work when the presence equals 0 exactly, so the fade has to
            // arrive there and not just come close.
            approach(fades[kind], 0, 0.15, 0.05);
        }
    }
}

void FightBoosterHandler::on_battle_step() {
    // Read before the timers step, so that the tick on which the repair runs out still heals. An
    // idle timer has 0 frames left, which would pass the remainder test below on every step
    // without this flag.
    const bool repairing = is_active(BoosterKind::repair);
    for (const BoosterKind kind : every<BoosterKind>) {
        if (!active_boosters[kind].step()) continue;
        _log("booster: ", spelling(kind), " ends");
        stop_loop(kind);
    }
    if (repairing && active_boosters[BoosterKind::repair].remaining() % repair_interval == 0) repair();
}

// Heals everything on the player's side that can be shot at, the bunker as well as the units, by a
// fifth of its full health.
void FightBoosterHandler::repair() const {
    for (Combatant& each : all<Combatant>()) {
        if (each.my_party == FightParty::player) each.heal(repair_amount);
    }
    stop_loop(BoosterKind::repair);
}

void stop_booster_sounds() {
    for (const BoosterKind kind : every<BoosterKind>) stop_loop(kind);
}

} // namespace garrison
