/*
 * Builds the preparation screen around one MissionPlan, which is handed to the tab bar and read
 * again at launch. Pressing start stops at a hint, opens the saboteur panel, which calls launch
 * with the player's choice, or launches at once. Closing the screen clears the mission id in
 * globals().
 */
#include "campaign/mission/init_mission.h"

#include "art/ui.h"
#include "campaign/battle/fight_start.h"
#include "campaign/mission/btn_mission.h"
#include "campaign/mission/mission_pick_soldiers.h"
#include "campaign/mission/mission_unit_tab.h"
#include "campaign/mission/reward_preview.h"
#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/info.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/io.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double reward_y = 318;
constexpr double tabs_y = 448;
constexpr double start_button_y = 1214;

std::string title_of(int mission_id) {
    // Pads to two digits: mission 7 ends in " 07", mission 12 in " 12".
    return string_append(lang("view_title_mission"), mission_id < 10 ? " 0" : " ", mission_id);
}

void explain_waves_once() {
    // The tutorial returns before the flag is set, so the hint can still appear on a later visit.
    if (globals().tutorial || io_flag(Section::user, "showed_mission_hint")) return;
    show_info(Side::right, screen_height - 2 * padding, lang("info_mission_calc_troops"));
    io_set(Section::user, "showed_mission_hint", 1);
    save();
}

} // namespace

InitMission::InitMission(int mission_id) : Init(title_of(mission_id)), plan(mission_id) {
    art = &sprite::mission_bg;
    create_child<BtnMission>(*this, Vec2{x, start_button_y}, BtnMission::Function::start,
                             Callback{this, &InitMission::start});
    create_child<MissionTabBar>(*this, Vec2{x, tabs_y}, plan);
    create_child<RewardPreview>(*this, Vec2{x, reward_y}, fight_get_mission_reward(mission_id));
    show_status_bar(true);
    play_sound(SoundId::screen_open, 2);
    explain_waves_once();
}

void InitMission::start() {
    if (!plan.has_units()) {
        show_hint(modal_y(), lang("hint_select_units"));
        // Leaves before tutorial_trigger, so a start without units does not trigger the tutorial.
        return;
    }
    const EnumMap<SaboteurKind, int> saboteurs = count_saboteurs();
    // One saboteur of any kind is enough to open the panel, and launch then waits for its
    // confirmation.
    if (std::ranges::max(saboteurs.values) > 0) {
        create<MissionPickSoldiers>(saboteurs,
                                    CallbackWith<const MissionPickSoldiers::Choice&>{this, &InitMission::launch});
    } else {
        launch({});
    }
    tutorial_trigger();
}

void InitMission::launch(const EnumMap<SaboteurKind, bool>& saboteurs) {
    send_saboteurs(saboteurs);
    fight_start(plan.loadout());
}

void InitMission::close() {
    globals().mission_id.reset();
    Init::close();
}

} // namespace garrison
