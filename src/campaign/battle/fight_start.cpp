/*
 * Turns the chosen loadout into the setup that the battle reads, and takes its units and rockets
 * out of the saved storage. The setup is complete before the grade hint is worked out from it, and
 * the room change is asked for last, when all globals are in place.
 */
#include "campaign/battle/fight_start.h"

#include "foundation/game.h"
#include "foundation/globals.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_transition.h"

#include <algorithm>

namespace garrison {
namespace {

void take_from_storage(UnitName name, int amount) {
    // The stock stops at 0: taking 5 from 3 leaves 0, not -2.
    io_set(Section::storage, name, std::max(io_int(Section::storage, name) - amount, 0));
}

/// The first lane with a grade that has to be picked, unless the player has been shown how.
std::optional<UnitType> lane_for_grade_hint(const SpawnTable& spawn) {
    if (io_flag(Section::general, "showed_tutorial_units")) return std::nullopt;
    for (const UnitName name : every<UnitName>) {
        if (spawn[name] > 0 && grade_of(name) > 1) return type_of(name);
    }
    return std::nullopt;
}

} // namespace

void fight_start(const MissionLoadout& loadout) {
    // Assigning a whole new setup also sets every wave size back to 0, so nothing carries over
    // from the battle before.
    FightSetup& setup = globals_of<FightSetup>() = {.rockets = loadout.rockets};
    for (const UnitName name : every<UnitName>) {
        if (loadout.units[name] <= 0 || type_of(name) == UnitType::rocket) continue;
        // The root is cut to a whole number: 9 units give waves of 3, and so do 10, though all 10
        // leave storage.
        setup.spawn[name] = static_cast<int>(std::sqrt(loadout.units[name]));
        take_from_storage(name, loadout.units[name]);
    }

    bool has_rocket = false;
    for (const std::optional<UnitName>& rocket : loadout.rockets.values) {
        if (!rocket) continue;
        // Payment goes by slot, so the same rocket in two slots costs two.
        take_from_storage(*rocket, 1);
        has_rocket = true;
    }
    if (has_rocket) achievement_add(AchievementType::defend_rocket);

    const std::optional<UnitType> hinted = lane_for_grade_hint(setup.spawn);
    globals().tutorial_units = hinted.has_value();
    if (hinted) globals().tutorial_units_type = *hinted;
    room_transition(TransitionName::next);
}

} // namespace garrison
