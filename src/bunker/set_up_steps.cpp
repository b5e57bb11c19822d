/*
 * Lists the functions that build the bunker screen, in the order in which `InitBunker` runs them.
 * They take and return nothing and leave their results in actors and stored state, so a step can
 * rely on those before it: officers are assigned to floors only after both have been loaded.
 */
#include "bunker/set_up_steps.h"

#include "bunker/bunker_click.h"
#include "bunker/hud/bunker_ui_qa.h"
#include "bunker/hud/navigation.h"
#include "bunker/hud/status_bar.h"
#include "bunker/hud/ui_collectable.h"
#include "bunker/scene/bunker_backdrop.h"
#include "bunker/scene/bunker_command.h"
#include "engine/log.h"
#include "floors/bunker_files.h"
#include "floors/buttons/bunker_level_add.h"
#include "floors/floor_stack.h"
#include "floors/supplies.h"
#include "foundation/globals.h"
#include "foundation/ports/progress_port.h"
#include "foundation/text/conversions.h"
#include "officers/arrivals.h"
#include "officers/lift.h"
#include "officers/next_officer_button.h"
#include "officers/placement.h"

namespace garrison {
namespace {

void log_absence() {
    if (!globals().has_left_bunker) return;
    // The present time is the fallback, so a missing entry counts as an absence of about 0
    // seconds.
    const DateTime left = io_time(Section::time, "bunker_left", now());
    _log("bunker left at ", left.days, ", TIME_PASSED = ", round_to_int(seconds_between(left, now())));
}

void make_status_bar() {
    // A status bar that already exists is kept and only reloaded, so there is no second one.
    if (!exists<BunkerStatusBar>()) create<BunkerStatusBar>();
    first<BunkerStatusBar>()->reload_status_bar();
}

void load_floors() {
    create<BunkerBackdrop>();
    create<BunkerCommand>();
    create<BunkerLift>();
    levels_load();
}

void finish_stack() {
    create<BunkerLevelAdd>();
    create<BunkerLevelSort>();
    // The count is set anew from the floors that stand. Without the reset, a bunker of 8 floors
    // would count as 16 after its second opening.
    achievement_reset(AchievementType::build_floors, true);
    achievement_add(AchievementType::build_floors, level_count());
}

void make_overlays() {
    create<BunkerUiNavigation>();
    create<BunkerUiNextOfficer>();
    create<BunkerUiQa>();
}

template <class T>
void make() {
    create<T>();
}

// Does nothing, yet it takes a loading step of its own and counts towards the dots.
void spare_step() {}

constexpr std::array<SetUpStep, 13> steps{make<BunkerClick>,
                                          log_absence,
                                          make_status_bar,
                                          officers_load,
                                          load_floors,
                                          finish_stack,
                                          officers_assign_to_levels,
                                          make<BunkerSpawnManager>,
                                          spare_step,
                                          make<UiCollectable>,
                                          make_overlays,
                                          spare_step,
                                          make<BunkerSupplyHandler>};
// `InitBunker` decides by these two indexes what may be saved. A step put in ahead of them stops
// the build here until the numbers in the header are changed as well.
static_assert(steps[officers_step] == officers_load && steps[floors_step] == load_floors);

} // namespace

std::span<const SetUpStep> set_up_steps() { return steps; }

} // namespace garrison
