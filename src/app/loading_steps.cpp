#include "app/loading_steps.h"

#include "engine/log.h"
#include "engine/world.h"
#include "floors/held_reward.h"
#include "floors/unlocks.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/handler_io.h"
#include "foundation/saves/io.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/tables.h"
#include "foundation/text/lang.h"
#include "progression/achievements/achievement_observer.h"
#include "progression/achievements/achievements.h"
#include "progression/quests/quest_handler.h"
#include "progression/shop/shop_handler.h"
#include "progression/tutorial/tutorial_in_between.h"
#include "progression/tutorial/tutorials.h"

namespace garrison {
namespace {

/// A start on the calendar day after the previous start counts as a log-in.
void count_daily_log_in() {
    const DateTime last_login = io_time(Section::time, "last_login", now());
    // Rounded, since a day on which the clocks change is an hour longer or shorter.
    const double day_span = std::round(days_between(local_midnight(last_login), local_midnight(now())));
    _log("day_span = ", day_span);
    if (day_span == 1) achievement_add(AchievementType::log_in);
    io_set(Section::time, "last_login", now());
}

void load_achievements() {
    if (!io_flag(Section::achievements, "initialized")) achievement_init();
    create<AchievementObserver>();
    count_daily_log_in();
    // Still held only if the last run was cut off on the screen that was to pay it.
    pay_held_rewards();
}

void load_tables() {
    load_balancing();
    // The places of each kind of floor follow from the tables and the player's level; they are worked out anew
    // wherever they are asked for (`level_calc_officer_capacities`), so there is nothing to keep here.
    _log("Initialized Officer Capacities");
}

} // namespace

void loader_perform_step(LoadingStep step) {
    switch (step) {
    case LoadingStep::language: loadLang(); break;
    case LoadingStep::savefiles: create<HandlerIo>(); break;
    case LoadingStep::balancing: load_tables(); break;

    case LoadingStep::quests: create<QuestHandler>(); break;

    case LoadingStep::shop: create<ShopHandler>(); break;

    case LoadingStep::achievements: load_achievements(); break;

    case LoadingStep::tutorial: create_tutorial_handlers(); break;

    case LoadingStep::unlocked_items: create<UnlockManager>(); break;

    case LoadingStep::sound: create<SoundManager>(); break;
    case LoadingStep::first_spare:
    case LoadingStep::second_spare:
    case LoadingStep::done: break;
    }
}

bool loader_performed_last_step(LoadingStep step) {
    switch (step) {
    case LoadingStep::language: return !userLang().empty();
    case LoadingStep::savefiles: return exists<HandlerIo>();
    case LoadingStep::first_spare:
    case LoadingStep::second_spare: return true;
    case LoadingStep::balancing: return tables().loaded;
    case LoadingStep::quests: return exists<QuestHandler>();
    case LoadingStep::shop: return exists<ShopHandler>();
    case LoadingStep::achievements: return exists<AchievementObserver>();
    case LoadingStep::tutorial: return exists<TutorialInBetween>();
    case LoadingStep::unlocked_items: return exists<UnlockManager>();
    case LoadingStep::sound: return exists<SoundManager>() && first<SoundManager>()->loaded();
    case LoadingStep::done: break;
    }
    _log("loader_performed_last_step: unknown loading step! ", static_cast<int>(step));
    return false;
}

} // namespace garrison
