/*
 * Takes the bunker's dialogs to their limits: rows at the top level, rows locked for a beginner,
 * and a storage that is full and then sold out. The tours stage a bunker, write research, courses,
 * stock or player level straight into the game, and then walk through the dialogs with the same
 * helpers. The order counts, since the top levels are seen before the player is set back to level
 * 1 in the same bunker. The two show_dialog functions lie outside the unnamed namespace, so other
 * tours can open a floor with them.
 */
#include "dev/tour/album.h"
#include "dev/tour/legs.h"
#include "dev/tour/state_legs.h"
#include "dialogs/frame/payment.h"
#include "dialogs/storage/storage_row.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/floor_queries.h"
#include "floors/floor_stack.h"
#include "floors/slots/research.h"
#include "floors/slots/slots.h"
#include "floors/slots/training.h"
#include "floors/storage.h"
#include "foundation/globals.h"
#include "foundation/modals/popup.h"
#include "foundation/modals/speaker.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/saves/io.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"

#include <utility>

namespace garrison {
namespace {

/// Every kind of floor, with pupils in the classrooms.
constexpr Staging every_floor{.level = max_player_level, .floors = 34, .officers = 70, .conquests = 60};

/// Opens the dialog of every floor that has one and passes through its rows. Shoots the first floor of each way
/// of working.
void walk_every_dialog(Visit& visit, const std::string& name) {
    std::set<Work> shot;
    bool courses_shot = false;
    for (const Ref<BunkerLevel>& floor : levels()) {
        // An unfinished floor is passed over, and so is the storage, which has a tour of its own
        // below.
        if (!floor->build_finished || floor->building_identifier == BuildingIdentifier::storage) continue;
        show_dialog(visit, *floor);
        const Work work = floor->kind().work;
        // The insertion succeeds only for a way of working not met before, so later floors of that
        // kind are walked through but not shot.
        if (shot.insert(work).second) visit.shot(string_append(name, "_", floor->building_identifier));
        walk_list(visit);
        if (work == Work::training && !visit.find_all("BtnLevelEducationPerform").empty()) {
            visit.tap("BtnLevelEducationPerform");
            // The exchange returns the old value and sets the flag in one step, so only the first
            // list of courses is shot.
            if (!std::exchange(courses_shot, true)) visit.shot(name + "_courses");
            walk_list(visit);
        }
        show_view(BunkerView::floors);
        visit.settle(0.5);
    }
}

void walk_build_offers(Visit& visit, const std::string& name) {
    show_view(BunkerView::add_overview);
    visit.settle();
    // Counted once, while the overview is open. The loop reopens the overview for each category,
    // because the tap leaves it and the next index has to refer to the same full list.
    const std::size_t categories = visit.find_all("BtnLevelOverview").size();
    for (std::size_t category = 0; category < categories; ++category) {
        show_view(BunkerView::add_overview);
        visit.settle();
        visit.tap("BtnLevelOverview", category);
        if (category == 0) visit.shot(name);
        walk_list(visit);
    }
    show_view(BunkerView::floors);
    visit.settle();
}

/// Every line of research at its top, and nothing left running that would lead beyond it.
void finish_all_research() {
    for (const Ref<BunkerLevel>& floor : levels()) {
        if (floor->kind().work != Work::research) continue;
        // Slots count from 1, so the last number is included.
        for (int slot = 1; slot <= floor->kind().slots; ++slot) {
            if (floor->slot(slot).state == SlotState::idle) continue;
            // The job is finished first, so that there is something to collect.
            slot_finish(*floor, slot);
            collect_job(*floor, slot);
        }
    }
    destroy_all<Speaker>(); // The explanation of a finished research.
    // Written after the collecting, so that these values replace whatever the finished jobs
    // recorded.
    for (const UnitName unit : every<UnitName>) io_set(Section::research, unit, max_research_level);
    for (const SupplyResource resource : every<SupplyResource>) io_set(Section::research, resource, max_research_level);
}

void finish_all_courses() {
    for (BunkerOfficer& officer : all<BunkerOfficer>()) officer.specifications.fill(max_course_level);
}

/// Fills the storage to the brim at its top stage, in even shares.
void fill_storage() {
    // The stage comes first, because the room read on the next line is that of the new stage.
    level_init_storage(*level_find(BuildingIdentifier::storage), max_storage_stage);
    const int room = level_get_storage_max();
    const int kinds = static_cast<int>(every<UnitName>.size());
    int left = room;
    for (const UnitName unit : every<UnitName>) {
        // The last kind takes what the division leaves over, so the sum is exactly the room. A
        // room of 1000 for 7 kinds gives 142 to six of them and 148 to the last.
        const int share = unit == every<UnitName>.back() ? left : room / kinds;
        io_set(Section::storage, unit, share);
        left -= share;
    }
}

/// Sells the whole stock of the row, through its buttons and the question.
void sell_all(Visit& visit, BtnLevelStorage& row, bool shoot) {
    visit.player.tap(*row.btn_sell);
    // One tap goes through the button itself. The loop then raises the amount directly until the
    // row accepts no more, which spares a tap for each unit.
    visit.player.tap(*row.btn_inc);
    while (row.can_change_amount(1)) row.change_amount(1);
    visit.settle(0.5);
    if (shoot) visit.shot("storage_sale_of_everything");
    // This asks the question, and the sale waits for the confirmation below.
    visit.player.tap(*row.btn_ok);
    visit.wait_for("the question", popup_open);
    visit.settle();
    if (shoot) visit.shot("storage_sale_question");
    visit.tap("BtnPopConfirmation");
    // Read back from the stock, so a sale that leaves anything behind ends the tour with an error.
    if (level_get_storage_count_sub(row.name) != 0) throw std::runtime_error("a sale sold nothing");
}

} // namespace

void show_dialog(Visit& visit, BunkerLevel& floor) {
    // The floor is brought into view before its dialog opens.
    show_level(floor.my_floor_number);
    floor.open_dialog();
    visit.settle();
}

void show_dialog(Visit& visit, BuildingIdentifier kind) {
    BunkerLevel* floor = level_find(kind);
    // A staging without such a floor stops the tour here, with the floor's name in the message.
    if (!floor) throw std::runtime_error(string_append("the staged bunker has no ", kind));
    show_dialog(visit, *floor);
}

void tour_row_limits(Visit& visit) {
    visit.stage(every_floor);
    finish_all_research();
    finish_all_courses();
    walk_every_dialog(visit, "rows_at_the_top");
    walk_build_offers(visit, "build_offers_all_built");

    // The floors stay built and the research stays done. Just the player's level falls, so the
    // same rows are now seen locked. The status bar is refreshed to match the value written.
    io_set(Section::user, "level", 1);
    bunker_status_bar_refresh();
    walk_every_dialog(visit, "rows_locked");
    walk_build_offers(visit, "build_offers_locked");
}

void tour_full_storage(Visit& visit) {
    visit.stage(mid_game);
    fill_storage();
    show_dialog(visit, BuildingIdentifier::storage);
    visit.shot("storage_full");

    bool first_sale = true;
    for (std::size_t tab = 0; tab < every<UnitType>.size(); ++tab) {
        visit.tap("BunkerUiStorageTab", tab);
        // Looked up after the tap on the tab, so these are the rows of that tab. The list is taken
        // once, so the rows have to outlive the sales made in the loop. The cast relies on the
        // name belonging to that one class.
        for (Actor* row : visit.find_all("BtnLevelStorage")) {
            sell_all(visit, static_cast<BtnLevelStorage&>(*row), std::exchange(first_sale, false));
        }
    }
    visit.shot("storage_sold_out");
}

} // namespace garrison
