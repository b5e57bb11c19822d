/*
 * Finds the step at which an interrupted tutorial can go on. rewind_from looks at the step and the
 * conquered areas alone and goes back to the start of a phase; resume_at then compares that with
 * the tank floor, its slot, the storage and the officers. At start_production, for example,
 * rewind_from gives open_tank_floor, and a slot already processing turns that into
 * hurry_production.
 */
#include "progression/tutorial/tutorial_recovery.h"

#include "campaign/map/conquest.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "floors/storage.h"
#include "foundation/saves/io.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"

namespace garrison {
namespace {

using enum TutorialStep;

void leave_work_slot(BunkerLevel& factory, BunkerOfficer& officer) {
    if (!officer.assigned_to_slot) return;
    level_remove_officer_from(factory, officer, true);
    level_attach_officer_at(factory, officer, level_find_first_free(factory));
}

} // namespace

TutorialStep rewind_from(TutorialStep step) {
    // The victory and its reward are saved together and stand. Only the farewell is left.
    if (!conquered_areas(MapRegion::texas).empty()) return std::max(step, see_result);
    if (step >= open_map) {
        // The count is set, not added to, so rewinding repeatedly still leaves one tank.
        io_set(Section::storage, UnitName::tank_1, 1);
        return open_map;
    }
    switch (step) {
    case choose_category:
    case build_tank_floor: return add_floor;
    case ride_lift:
    case open_tank_floor: return select_officer;
    case open_work_slot:
    case assign_officer:
    case start_production: return open_tank_floor;
    case confirm_hurry: return hurry_production;
    default: return step;
    }
}

TutorialStep resume_at(TutorialStep rewound) {
    if (rewound == welcome || rewound >= open_map) return rewound;
    BunkerLevel* factory = level_find(BuildingIdentifier::tank_floor);
    if (!factory) return add_floor;
    if (factory->slot(1).state == SlotState::processing) return hurry_production;
    if (factory->slot(1).state == SlotState::ready) return harvest;
    if (level_get_storage_count(UnitType::tank) > 0) return open_map;

    const std::vector<BunkerOfficer*> workers = level_officers(*factory);
    if (workers.empty()) return select_officer;
    // The steps after open_tank_floor ask for an officer to be assigned, so the work slot has to
    // be empty again.
    leave_work_slot(*factory, *workers.front());
    return open_tank_floor;
}

} // namespace garrison
