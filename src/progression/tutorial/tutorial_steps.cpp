/*
 * Sets up one tutorial step on demand. set_up_step first asks screen_is_ready, then hands over to
 * the code for that step, which looks for its control, scrolls where needed and places hand and
 * guide. A false result means that the caller has to try again later, so the functions check what
 * they need before they place anything. speak and offer do the shared work: the text follows from
 * the global step number, and the control is opened through tutorial_step_enabled.
 */
#include "progression/tutorial/tutorial_steps.h"

#include "art/bunker.h"
#include "bunker/hud/navigation.h"
#include "bunker/scene/bunker_command.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/hud/fight_button.h"
#include "campaign/map/map.h"
#include "campaign/mission/btn_mission.h"
#include "campaign/mission/mission_unit_item.h"
#include "dialogs/add_floor/overview_dialog.h"
#include "dialogs/add_floor/selection_dialog.h"
#include "dialogs/jobs/btn_level_perform.h"
#include "dialogs/jobs/officer_picker.h"
#include "dialogs/jobs/production_dialog.h"
#include "engine/log.h"
#include "floors/bunker_level.h"
#include "floors/buttons/btn_bunker_harvest.h"
#include "floors/buttons/bunker_level_add.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "floors/slots/slots.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/io.h"
#include "foundation/screens/screen.h"
#include "foundation/text/lang.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"
#include "officers/staff.h"
#include "progression/tutorial/tutorial_guide.h"
#include "progression/tutorial/tutorial_hand.h"

namespace garrison {
namespace {

// These numbers serve both for scrolling and for placing the guide, who often stands on another
// floor than the one scrolled to, as on storage_floor while factory_floor is shown.
constexpr int storage_floor = 1;
constexpr int home_floor = 2;
constexpr int factory_floor = 3;

constexpr std::string_view welcome_title = "tutorial_title_welcome";
constexpr std::string_view building_title = "tutorial_title_tank_production_floor";
constexpr std::string_view production_title = "tutorial_title_tank_production";

// Where the guide's feet are on the display
constexpr double in_dialog = screen_height - 1 - padding;
constexpr double on_battle_bar = screen_height - battlefield::bottom_bar_height - battlefield::divider_height;
constexpr double on_result = screen_height - 4 * padding;

/// The height of a floor's walkway on the display, so scroll first.
double on_floor(int floor_number) {
    constexpr double walkway_rise = 21;
    // With a view top of 0, a floor at y 600 that is 100 high has its walkway at 679.
    return floor_y(floor_number) + floor_height - walkway_rise - view_top();
}

TutorialGuide& speak(Side side, double y, std::string_view title_key = {}) {
    // At step 4 the key is tutorial_4, so the global step has to be current before this is called.
    const std::string text = lang(string_append("tutorial_", static_cast<int>(globals().tutorial_step)));
    return tutorial_guide(side, y, title_key.empty() ? "" : lang(title_key), text);
}

/// Points at a control and opens it, unless a guide is to do that. False without the control.
bool offer(Actor* control, double direction = pointing::up_left) {
    if (!control) return false;
    point_at(*control, direction);
    globals().tutorial_step_enabled = true;
    return true;
}

BunkerLevel* factory() { return level_find(BuildingIdentifier::tank_floor); }

bool welcome() {
    BunkerLevel* home = level_find(BuildingIdentifier::living_floor_1);
    // The step can be set up again after a rewind, and the check for an officer keeps that from
    // adding a second one.
    if (home && !exists<BunkerOfficer>()) {
        BunkerOfficer& officer = officer_create_custom(OfficerArea::tank);
        level_attach_officer_at(*home, officer, 0);
        officer.stand_on(*home);
    }
    level_navigation_update();
    speak(Side::right, on_floor(storage_floor), welcome_title).tap_to_continue = true;
    return true;
}

bool add_floor() {
    // The button is sought before anything else, so a false return leaves neither a scrolled view
    // nor a guide behind.
    if (!offer(first<BunkerLevelAdd>(), pointing::down_left)) return false;
    show_level(home_floor);
    speak(Side::left, on_floor(storage_floor), building_title);
    return true;
}

bool choose_category() {
    const auto is_production = [](const BtnLevelOverview& row) { return row.level_type == FloorCategory::production; };
    // Waits for the rows' animation to end, then picks the first row of the production category;
    // no guide speaks here.
    return ui_is_animation_over<BtnLevelOverview>() && offer(first<BtnLevelOverview>(is_production));
}

bool build_tank_floor() {
    if (!ui_is_animation_over<BtnLevelSelection>() || !offer(first<BtnLevelSelectionBuild>())) return false;
    speak(Side::right, in_dialog, building_title);
    return true;
}

/// While the floor is still being dug, the end of its construction brings the hand.
bool select_officer() {
    auto* officer = first<BunkerOfficer>();
    if (!factory() || !officer) return false;
    show_level(factory_floor);
    speak(Side::left, on_floor(storage_floor), building_title);
    if (factory()->build_finished) {
        // tutorial_point_at removes any earlier hand first. For an officer 60 high the offset is
        // 20 up from the position.
        tutorial_point_at(*officer, {0, -officer->height() / 3});
        globals().tutorial_step_enabled = true;
    }
    return true;
}

bool ride_lift() {
    const auto* officer = first<BunkerOfficer>();
    // The officer must already be standing in the lift; until then the step is tried again.
    if (!factory() || !officer || officer->animation_state != OfficerAnimationState::stay_in_lift) return false;
    show_level(factory_floor);
    create<PointingHand>(*factory(), Vec2{sprite::lift.width / 2, floor_height / 2});
    speak(Side::right, on_floor(storage_floor), building_title);
    return true;
}

bool open_tank_floor() {
    if (!offer(factory())) return false;
    show_level(factory_floor);
    speak(Side::left, on_floor(home_floor), production_title);
    return true;
}

bool open_work_slot() {
    const auto is_first_place = [](const BtnOfficerSelect& place) { return place.my_slot_number == 0; };
    if (!ui_is_animation_over<BtnLevelProduceObjectUnit>() || !offer(first<BtnOfficerSelect>(is_first_place))) {
        return false;
    }
    speak(Side::right, in_dialog, production_title);
    return true;
}

bool start_production() {
    return ui_is_animation_over<BtnLevelProduceObjectUnit>() && offer(first<BtnLevelProducePerform>());
}

TutorialGuide* explain_slot_button(Side side) {
    if (!factory()) return nullptr;
    show_level(factory_floor);
    // The buttons are refreshed before the lookup, so that the one found fits the slot's present
    // state.
    factory()->refresh_buttons();
    offer(level_get_button(*factory(), 1), pointing::up_right);
    return &speak(side, on_floor(home_floor), production_title);
}

/// The gift covers the price of hurrying.
bool hurry_production() {
    constexpr const char* paid_key = "tutorial_gained_coin";
    const TutorialGuide* guide = explain_slot_button(Side::right);
    // This step can be set up again after a rewind, and the saved flag keeps the gift to one.
    // Without a guide neither the flag nor the coins are touched, so a later try can still give
    // it.
    if (guide && !io_flag(Section::user, paid_key)) {
        io_set(Section::user, paid_key, 1);
        premium(1);
        show_reward_item(guide->box().centre(), RewardKind::premium, rng().real(0.3, 0.6));
    }
    return guide != nullptr;
}

bool confirm_hurry() {
    const auto* popup = first<Popup>();
    // The popup may be missing or still moving; in both cases the button is not offered yet.
    return popup && popup->at_rest() && offer(popup->btn_ok.get());
}

bool open_map() {
    if (!offer(first<BunkerCommand>())) return false;
    show_level(lobby_floor);
    speak(Side::left, on_floor(home_floor), production_title);
    return true;
}

bool choose_area() {
    const auto* map = first<Map>();
    // Both the map and its area 1 can be absent, and either case leaves the step to a later try.
    MapPoint* area = map ? map->area_of(1) : nullptr;
    if (!area) return false;
    create<PointingHand>(*area, Vec2{}, pointing::right);
    speak(Side::left, in_dialog);
    return true;
}

bool choose_units() {
    const auto* row =
        first<MissionTroopItem>([](const MissionTroopItem& item) { return item.name == UnitName::tank_1; });
    // Until the tank_1 row has stopped sliding, its button is not offered.
    return row && !row->is_sliding() && offer(row->btn_right.get());
}

bool start_mission() {
    // The function is checked so that no other mission button is pointed at.
    const auto starts = [](const BtnMission& button) { return button.function == BtnMission::Function::start; };
    return offer(first<BtnMission>(starts), pointing::down);
}

bool drag_battlefield() {
    constexpr double stroke = 200;
    // On a display 900 high the drag goes from y 41 down to y 241, as 0.33 * 900 - 256 = 41.
    const Vec2 start{screen_centre().x, 0.33 * screen_height - 256};
    create<DraggingHand>(start, start + Vec2{0, stroke});
    speak(Side::right, on_battle_bar);
    return true;
}

bool deploy_units() {
    if (!offer(deploy_button(UnitType::tank), pointing::left)) return false;
    speak(Side::right, on_battle_bar);
    return true;
}

bool speak_until_tapped(double y) {
    speak(Side::right, y).tap_to_continue = true;
    return true;
}

bool see_result() {
    speak_until_tapped(on_result);
    _log("performed 22");
    return true;
}

/// A paused battle counts as not ready, so that no guide stands in front of its menu.
bool screen_is_ready(TutorialStep step) {
    // The steps fall into bands by screen, which relies on the order of TutorialStep: up to
    // open_map the bunker, up to start_mission no check here because the steps look for their own
    // controls, up to win_battle a running fight, and after that the result or the bunker.
    if (step <= TutorialStep::open_map) return globals().initialized_bunker;
    if (step <= TutorialStep::start_mission) return true;
    if (step <= TutorialStep::win_battle) return current_screen() == Screen::fight && globals().game_running;
    return current_screen() == Screen::result || globals().initialized_bunker;
}

} // namespace

bool set_up_step(TutorialStep step) {
    if (!screen_is_ready(step)) return false;
    switch (step) {
    case TutorialStep::welcome: return welcome();
    case TutorialStep::add_floor: return add_floor();
    case TutorialStep::choose_category: return choose_category();
    case TutorialStep::build_tank_floor: return build_tank_floor();
    case TutorialStep::select_officer: return select_officer();
    case TutorialStep::ride_lift: return ride_lift();
    case TutorialStep::open_tank_floor: return open_tank_floor();
    case TutorialStep::open_work_slot: return open_work_slot();
    case TutorialStep::assign_officer: return offer(first<BtnOfficerSelectable>(), pointing::left);
    case TutorialStep::start_production: return start_production();
    case TutorialStep::hurry_production: return hurry_production();
    case TutorialStep::confirm_hurry: return confirm_hurry();
    // The hurry popup may still be closing, so the step waits for it here; the handler's on_step
    // lets harvest pass either way.
    case TutorialStep::harvest: return !popup_open() && explain_slot_button(Side::left);
    case TutorialStep::open_map: return open_map();
    case TutorialStep::choose_area: return choose_area();
    case TutorialStep::choose_units: return choose_units();
    case TutorialStep::start_mission: return start_mission();
    case TutorialStep::drag_battlefield: return drag_battlefield();
    case TutorialStep::learn_battle_currency: return speak_until_tapped(on_battle_bar);
    case TutorialStep::deploy_units: return deploy_units();
    // Nothing is placed: the player fights alone, and only the controls are opened.
    case TutorialStep::win_battle: globals().tutorial_step_enabled = true; return true;
    case TutorialStep::see_result: return see_result();
    // Returning true ends the retries. The handler deals with finish itself before it calls this.
    case TutorialStep::none:
    case TutorialStep::finish: break;
    }
    return true;
}

} // namespace garrison
