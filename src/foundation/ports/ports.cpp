/*
 * Forwards the free functions that lower folders call to the port objects held by the running
 * game. Each call looks its port up afresh, so an implementation put in place later serves from
 * the next call on. Until then the base class answers: actions do nothing, yes-or-no questions
 * give false and the introduction step is 0.
 */
#include "foundation/ports/ports.h"

#include "foundation/game.h"

namespace garrison {
namespace {

// Neither this pointer nor the ports behind it are checked for null. `Ports` starts with a
// do-nothing object in each place, so whoever swaps one must put another object there, not null.
Ports& ports() { return *game().ports; }

} // namespace

void show_view(BunkerView view) { ports().bunker->show_view(view); }
void show_level(int floor_number) { ports().bunker->show_level(floor_number); }
void show_last_level() { ports().bunker->show_last_level(); }
void level_navigation_refresh() { ports().bunker->level_navigation_refresh(); }
void show_status_bar(bool visible) { ports().bunker->show_status_bar(visible); }
void bunker_status_bar_refresh() { ports().bunker->bunker_status_bar_refresh(); }
void statusbar_wobble(SupplyResource resource) { ports().bunker->statusbar_wobble(resource); }
void show_reward_item(Vec2 position, RewardKind kind, double seconds_per_leg) {
    ports().bunker->show_reward_item(position, kind, seconds_per_leg);
}
// `gain` is passed on by reference and may be a temporary of the caller, so a port that shows it
// over later frames needs its own copy.
void ui_show_one_plus(Vec2 position, const Gain& gain) { ports().bunker->ui_show_one_plus(position, gain); }
void ui_show_one_plus_destination(Vec2 position, const Gain& gain, SupplyResource destination, int steps) {
    ports().bunker->ui_show_one_plus_destination(position, gain, destination, steps);
}

void show_dialog(BunkerView view) { ports().dialogs->show_dialog(view); }
void refresh_dialog(BunkerView view) { ports().dialogs->refresh_dialog(view); }
void refresh_storage_tabs() { ports().dialogs->refresh_storage_tabs(); }

void fight_pause(bool pause) { ports().battle->fight_pause(pause); }

// The default amount of 1 stands in the header's declaration, not in the virtual method:
// `achievement_add(type)` reaches the port as `(type, 1)`.
void achievement_add(AchievementType type, double amount) { ports().progress->achievement_add(type, amount); }
void achievement_reset(AchievementType type, bool complete) { ports().progress->achievement_reset(type, complete); }
bool achievement_is_any_solved() { return ports().progress->achievement_is_any_solved(); }
void quest_add_amount(QuestCommand command, std::string_view object_id, int amount) {
    ports().progress->quest_add_amount(command, object_id, amount);
}
void quest_show_info() { ports().progress->quest_show_info(); }
bool quest_can_be_collected() { return ports().progress->quest_can_be_collected(); }
void level_up() { ports().progress->level_up(); }
bool level_up_screen_ready() { return ports().progress->level_up_screen_ready(); }
void show_rating() { ports().progress->show_rating(); }

void tutorial_trigger() { ports().tutorial->tutorial_trigger(); }
void tutorial_trigger_skip(int skipped_steps) { ports().tutorial->tutorial_trigger_skip(skipped_steps); }
void tutorial_trigger_in_between(int skipped_steps) { ports().tutorial->tutorial_trigger_in_between(skipped_steps); }
// The default port gives 0, which is no step of a running introduction, as those count from 1.
int tutorial_intro_step() { return ports().tutorial->tutorial_intro_step(); }
void tutorial_rewind() { ports().tutorial->tutorial_rewind(); }
void tutorial_lobby() { ports().tutorial->tutorial_lobby(); }
void tutorial_point_at(Actor& target, Vec2 offset) { ports().tutorial->tutorial_point_at(target, offset); }
void tutorial_remove_hands() { ports().tutorial->tutorial_remove_hands(); }
void tutorial_show_rockets_hint(bool guide_on_left, double guide_y, Vec2 alien) {
    ports().tutorial->tutorial_show_rockets_hint(guide_on_left, guide_y, alien);
}
void tutorial_show_units_hint(double guide_y, Actor* button) {
    ports().tutorial->tutorial_show_units_hint(guide_y, button);
}
void tutorial_remove_guides() { ports().tutorial->tutorial_remove_guides(); }

// Without a third argument `on_abort` is an empty callback that lives just until the call ends, so
// a port that keeps it must copy it.
void show_popup_shop(Vec2 position, Currency currency, const Callback& on_abort) {
    ports().shop->show_popup_shop(position, currency, on_abort);
}
bool sort_video_available() { return ports().shop->sort_video_available(); }
void show_sort_video() { ports().shop->show_sort_video(); }

} // namespace garrison
