#pragma once

#include "engine/date_time.h"
#include "foundation/vocabulary/floors.h"
#include "foundation/vocabulary/tutorial_step.h"
#include "foundation/vocabulary/units.h"
#include "foundation/vocabulary/views.h"

#include <deque>
#include <optional>
#include <string>

namespace garrison {

/// The unsaved state that lasts for a run and that several parts of the game share.
/// A folder keeps such state of its own types in a record of its own: see `globals_of`.
struct GameGlobals {
    // Start-up
    bool loaded = false;                ///< The loading steps are done.
    std::optional<DateTime> time_start; ///< When play began or last resumed.

    // The bunker screen
    BunkerView current_view = BunkerView::floors;
    double current_view_y = 0;     ///< The floors' scroll position, kept while a dialog is shown.
    double bunker_level_max_y = 0; ///< The lower end of what can be scrolled to.
    FloorCategory view_selected = FloorCategory::appartement; ///< Chosen in the add-floor overview.
    bool initialized_bunker = false;                          ///< The bunker screen is open and fully set up.
    bool has_left_bunker = false;
    bool drag_bunker = false; ///< The floors are being dragged in this frame.
    bool drag_bunker_enabled = true;
    std::string officer_to_extend; ///< Whose living-floor panel was opened from a work slot; empty for nobody.

    // The tutorial and the introductions
    bool tutorial = false;           ///< The main tutorial or an introduction runs.
    bool tutorial_inbetween = false; ///< It is an introduction.
    TutorialStep tutorial_step = TutorialStep::none;
    bool tutorial_step_enabled = false; ///< The control that the step points at may be pressed.
    bool tutorial_units = false;        ///< The introduction to unit grades is due in the coming battle.
    UnitType tutorial_units_type = UnitType::tank;
    bool tutorial_teacher = false; ///< The training dialog's hint at teachers is due.

    // Quests and achievements
    std::deque<int> quest_queue; ///< Quest levels waiting for their banner.
    bool show_quest_info = false;
    bool quest_info = false;          ///< A quest banner is on screen.
    std::optional<int> quest_to_show; ///< The quest level that the quests screen opens.
    bool quest_collect = false;       ///< A quest's reward is being collected.
    bool achievement_collect = false;

    // The campaign
    std::optional<int> mission_id; ///< The mission being prepared, fought or shown.
    bool game_running = false;     ///< A battle runs: not paused and not over.
    bool player_won = true;
    bool fight_save_mission_stats = false; ///< The result screen stores the result and grants its rewards.
    bool fight_load_mission_stats = false; ///< The result screen shows a stored result.
    bool move_to_bunker = false;           ///< "Next" leads from the result to the bunker instead of the map.
    bool agent_loki = false;               ///< This and the next two: the saboteurs sent along.
    bool agent_strength = false;
    bool agent_bunker = false;
    double loki_player = 0; ///< Each side's battle currency.
    double loki_alien = 0;
    bool test_build = false; ///< Debugging: the unit pickers ignore what is in storage.

    // The shop and rewarded videos
    std::optional<ShopTabKind> shop_active_tab; ///< The tab that the shop opens on.
    bool shop_open_during_fight = false;        ///< A paused battle waits behind the shop.
    bool ad_active = false;

private:
    friend class ModalHold;
    friend bool popup_open();
    int popup = 0; ///< The open modal panels.
};

GameGlobals& globals();

/// Whether a modal panel is open. Most presses and "back" are refused then.
bool popup_open();

/// Whether the tutorial is at this step and has opened the step's control.
bool tutorial_awaits(TutorialStep step);

/// Whether the debug keys answer.
bool debug_keys();

/// A member of every modal panel: `popup_open()` holds while one exists, however the panel ends.
class ModalHold {
public:
    ModalHold();
    ModalHold(const ModalHold&) = delete;
    ModalHold& operator=(const ModalHold&) = delete;
    ~ModalHold() { release(); }

    /// Lets go at once. Call it from `on_destroy`, since an actor's members last to the end of the frame.
    void release();

private:
    bool held = true;
};

} // namespace garrison
