/*
 * Walks through the bunker's screens and dialogs and takes named pictures on the way. The first
 * steps are shot from a new game, and the other legs each stage their own, so they do not depend
 * on one another. Within a leg the order matters, because a tap needs what the steps before it
 * opened. A missing floor or a dialog that fails to open throws, rather than leaving a picture of
 * the wrong thing.
 */
#include "bunker/floor_window.h"
#include "bunker/sort/sort_list.h"
#include "dev/hand_follower.h"
#include "dev/tour/legs.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/modals/speaker.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/strings.h"
#include "foundation/widgets/row_list.h"
#include "officers/bunker_officer.h"
#include "officers/lift.h"
#include "officers/places.h"
#include "officers/staff.h"

namespace garrison {
namespace {

constexpr int floors_on_display = 4;
constexpr double clear_of_hud = 196;

void open_floor(Visit& visit, BuildingIdentifier kind) {
    BunkerLevel* floor = level_find(kind);
    if (!floor) throw std::runtime_error(string_append("the staged bunker has no ", kind));
    show_level(floor->my_floor_number);
    floor->open_dialog();
    visit.settle();
}

/// Shoots a list, and its end too if that lies beyond the display.
void shoot_list(Visit& visit, const std::string& name) {
    visit.shot(name);
    visit.scroll_to_end();
    // A list that scrolls by no more than this shows almost the same at its end, so a second
    // picture would add little.
    constexpr double worth_a_picture = 120;
    if (first<RowList>([](const RowList& list) { return list.scroll() > worth_a_picture; })) visit.shot(name + "_end");
}

void tour_storage(Visit& visit) {
    open_floor(visit, BuildingIdentifier::storage);
    // Starts at 1, so the first type gets no picture here; tour_floor_dialogs shoots the storage
    // as it opens. The same index picks the tab and the name, so the tabs must stand in the order
    // of UnitType.
    for (std::size_t tab = 1; tab < every<UnitType>.size(); ++tab) {
        visit.tap("BunkerUiStorageTab", tab);
        visit.shot(string_append("storage_", every<UnitType>[tab]));
    }
    visit.tap("BtnLevelStorageSell");
    visit.shot("storage_selling");
    visit.tap("BtnUpgrade");
    visit.shot_popup("storage_upgrade");
}

} // namespace

void tour_first_steps(Visit& visit) {
    // Just a few frames, so that the picture is taken before loading ends.
    visit.player.frames(6);
    visit.shot("loading");
    visit.wait_for("the loading", [] { return globals().loaded; });
    visit.settle();
    visit.shot("welcome");
    const auto shoot_step = [&visit](TutorialStep step) {
        // The result step is given longer to come to rest than the others.
        visit.settle(step == TutorialStep::see_result ? 6 : 1.2);
        visit.shot(string_append("tutorial_", static_cast<int>(step)));
    };
    if (!play_tutorial(visit.player, TutorialStep::finish, shoot_step)) throw std::runtime_error("the tutorial sticks");
}

void tour_floors(Visit& visit) {
    visit.stage(mid_game);
    scroll_floors_to(0);
    visit.settle(20);
    visit.shot("surface");
    // Goes up by a display at a time: top is 3, 7, 11 and so on, and with 10 levels it ends after
    // 7.
    for (int top = floors_on_display - 1; top < level_count() + 1; top += floors_on_display) {
        scroll_floors_to(floor_y(top) - clear_of_hud);
        visit.settle();
        visit.shot(string_append("floors_from_", top));
    }
    // The loop ends at the top of the bunker, where the staged game has its floor under
    // construction, so the button is within reach.
    visit.tap("BtnLevelBuildEnd");
    visit.shot_popup("finish_building");

    scroll_floors_to(0);
    visit.settle();
    visit.tap("BunkerUiNavigation");
    visit.shot("navigation");
    // The second tap closes the navigation again before the tour goes on.
    visit.tap("BunkerUiNavigation");
    visit.tap("BunkerUiNextOfficer");
    visit.shot_popup("arrivals");
    visit.back();
    visit.shot_popup("end_game");

    // Takes the last officer found; there must be one, or the index would wrap around.
    visit.tap("BunkerOfficer", visit.find_all("BunkerOfficer").size() - 1);
    visit.wait_for("the lift", [] { return lift_passenger() != nullptr; });
    visit.settle();
    visit.shot("lift");
}

void tour_building(Visit& visit) {
    // An early game with few floors and a low level, so that locked rows are left to show.
    visit.stage({.level = 20, .floors = 9, .officers = 12, .conquests = 12, .coins = 9'400, .premium = 24});
    show_view(BunkerView::add_overview);
    visit.settle();
    visit.shot("build");
    // Counted once in the overview. Choosing a category leaves it, so each pass opens the overview
    // again before its tap.
    const std::size_t categories = visit.find_all("BtnLevelOverview").size();
    for (std::size_t category = 0; category < categories; ++category) {
        show_view(BunkerView::add_overview);
        visit.settle();
        visit.tap("BtnLevelOverview", category);
        visit.shot(string_append("build_", globals().view_selected));
    }
    visit.tap("BtnInfo");
    visit.shot_popup("build_info");
    open_floor(visit, BuildingIdentifier::tank_floor);
    shoot_list(visit, "locked_rows");
}

void tour_floor_dialogs(Visit& visit) {
    visit.stage(mid_game);
    for (const BuildingIdentifier kind : every<BuildingIdentifier>) {
        // open_floor throws for a kind that the staged bunker lacks, so those are passed over.
        if (!level_find(kind)) continue;
        open_floor(visit, kind);
        shoot_list(visit, text_of(kind));
    }
}

void tour_dialog_details(Visit& visit) {
    Staging short_staffed = mid_game;
    // Of 30 officers at least 6 are kept from work, and places stay empty on the work floors, as
    // the picker and the classroom below need.
    short_staffed.officers = 30;
    visit.stage(short_staffed);
    tour_storage(visit);

    open_floor(visit, BuildingIdentifier::tank_floor);
    // The floor whose dialog was just opened.
    BunkerLevel& factory = *caller();
    for (const int place : {2, 3}) {
        BunkerOfficer& newcomer = officer_create_custom(OfficerArea::tank);
        level_attach_officer_at(factory, newcomer, place);
    }
    visit.tap("BtnLevelProduceOfficer", 3);
    // Without this check a tap that opens nothing would pass unnoticed as a picture of the dialog.
    if (visit.find_all("BtnOfficerSelectable").empty()) throw std::runtime_error("the officer picker does not open");
    visit.shot("officer_picker");

    open_floor(visit, BuildingIdentifier::living_floor_1);
    visit.tap("BunkerLivingBtnExtend");
    visit.shot("resident");

    open_floor(visit, BuildingIdentifier::weapen_floor);
    visit.tap("BtnLevelEducationPerform");
    visit.shot("courses");
    visit.tap("BtnUpgrade");
    visit.shot_popup("teachers");

    // One pupil too many is sent to hire another instructor, and a hand shows where.
    BunkerLevel& academy = *level_find(BuildingIdentifier::weapen_floor);
    show_view(BunkerView::floors);
    visit.settle();
    // Adds pupils until one of them brings up the popup. That has to happen while the academy
    // still has a free place; otherwise the tour stops with an error instead of looping on.
    while (!popup_open()) {
        const std::optional<int> place = level_find_first_free(academy);
        if (!place) throw std::runtime_error("the academy is never too full");
        level_attach_officer_at(academy, officer_create_custom(OfficerArea::tank), place);
    }
    visit.settle();
    visit.shot("classroom_full");
    visit.tap("BtnPopConfirmation");
    visit.shot("teacher_hint");
}

void tour_sorting(Visit& visit) {
    // Set before staging, so that the staged game already starts on this system.
    visit.player.machine.device.os = OsKind::android;
    visit.stage(mid_game);
    // Without licences left the sort screen opens on the licence offer, which leads to the video
    // and then to the sorting itself.
    io_set(Section::general, "sort_licenses", 0);
    room_transition(TransitionName::sort);
    visit.settle();
    visit.shot("sort_licences");
    visit.tap("SortLicenseBtnAction");
    visit.shot("sort_video");
    visit.wait_for("the video's end", [] { return !globals().ad_active; });
    visit.settle();
    visit.shot("sort");
    // The rows can be dragged only after they have moved in, so the button is tapped after that.
    visit.wait_for("the rows' entry", [] { return first<SortList>()->sort_drag_enabled(); });
    visit.tap("BtnSort");
    visit.shot_popup("sort_automatically");
}

} // namespace garrison
