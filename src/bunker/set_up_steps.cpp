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

void load_floors() {
    create<BunkerBackdrop>();
    create<BunkerCommand>();
    create<BunkerLift>();
    levels_load();
    achievement_reset(AchievementType::build_floors, true);
    achievement_add(AchievementType::build_floors, level_count());
}

void log_absence() {
    if (!globals().has_left_bunker) return;
    const DateTime left = io_time(Section::time, "bunker_left", now());
    _log("bunker left at ", left.days, ", ", round_to_int(seconds_between(left, now())), " seconds ago");
}

void make_floor_buttons() {
    create<BunkerLevelAdd>();
    create<BunkerLevelSort>();
}

void make_scrolling() {
    create<BunkerClick>();
    create<UiCollectable>();
}

void make_hud() {
    if (!exists<BunkerStatusBar>()) create<BunkerStatusBar>();
    first<BunkerStatusBar>()->reload_status_bar();
    create<BunkerUiNavigation>();
    create<BunkerUiNextOfficer>();
    create<BunkerUiQa>();
}

constexpr std::array<SetUpStep, 9> steps{officers_load,
                                         load_floors,
                                         log_absence,
                                         make_floor_buttons,
                                         officers_assign_to_levels,
                                         [] { create<BunkerSpawnManager>(); },
                                         make_scrolling,
                                         make_hud,
                                         [] { create<BunkerSupplyHandler>(); }};

static_assert(steps[steps_until_loaded - 1] == load_floors);

} // namespace

std::span<const SetUpStep> set_up_steps() { return steps; }

} // namespace garrison
