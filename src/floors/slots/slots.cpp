/*
 * Handles what slots of the different kinds of floor have in common: ticking, finishing early,
 * harvesting and placing their buttons. Jobs end in level_process_slots(), whether their time runs
 * out or slot_finish() cuts it short, so quests, buttons and the save are treated alike.
 * slot_harvest() then passes a ready slot to the code for the floor's kind of work.
 */
#include "floors/slots/slots.h"

#include "art/lookup.h"
#include "floors/bunker_level.h"
#include "floors/buttons/btn_bunker_harvest.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "floors/slots/espionage.h"
#include "floors/slots/items.h"
#include "floors/slots/production.h"
#include "floors/slots/research.h"
#include "floors/slots/training.h"
#include "foundation/globals.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/io.h"

namespace garrison {
namespace {

void job_finished(const BunkerLevel& floor, const WorkSlot& slot) {
    const Work work = floor.kind().work;
    // Other kinds of work do not count for the produce quest.
    if (work != Work::production && work != Work::supply) return;
    quest_add_amount(QuestCommand::produce, slot.name);
    // There is nothing left to hurry, so the lesson on it is skipped.
    if (globals().tutorial && globals().tutorial_step == TutorialStep::hurry_production) tutorial_trigger_skip(1);
}

// The price of the whole job; slot_finish_price() scales it by the time that is left.
int full_finish_price(const BunkerLevel& floor, int number) {
    const WorkSlot& slot = floor.slot(number);
    switch (floor.kind().work) {
    case Work::research: return research_coins_finish(slot.name, research_level_next(slot));
    case Work::training: return education_coins_finish(slot.name, slot.education_level);
    case Work::espionage: return level_espionage_coins_finish(floor, number);
    default: return item_coins_finish(slot.name);
    }
}

void refresh_own_dialog(const BunkerLevel& floor) {
    // A dialog serving another floor is left alone, even if it has the same view.
    if (caller() == &floor) refresh_dialog(floor.kind().view);
}

} // namespace

SlotState level_get_state(const BunkerLevel& floor, int slot) { return floor.slot(slot).state; }

int level_get_time_remaining(const BunkerLevel& floor, int slot) {
    return level_get_state(floor, slot) == SlotState::processing ? seconds_until(floor.slot(slot).timestamp) : 0;
}

BtnBunkerHarvest* level_get_button(const BunkerLevel& floor, int slot) {
    // Slots count from 1, the buttons from 0; a number outside the floor's slots gives null.
    return slot >= 1 && slot <= floor.kind().slots ? floor.btn_items[slot - 1].get() : nullptr;
}

std::vector<BtnBunkerHarvest*> level_get_active_buttons(const BunkerLevel& floor) {
    std::vector<BtnBunkerHarvest*> buttons;
    // From the last slot to the first, which sets the order in which level_buttons_replace()
    // places them.
    for (int slot = floor.kind().slots; slot >= 1; --slot) {
        if (level_get_state(floor, slot) != SlotState::idle) buttons.push_back(level_get_button(floor, slot));
    }
    return buttons;
}

void level_buttons_replace(const BunkerLevel& floor) {
    // Everything is hidden first, so idle slots show no button and the active ones close up. With
    // slots 1 and 3 active, slot 3 gets place 0 and slot 1 place 1.
    for (const Ref<BtnBunkerHarvest>& button : floor.btn_items) button->visible = false;
    int index = 0;
    for (BtnBunkerHarvest* button : level_get_active_buttons(floor)) {
        button->visible = floor.visible;
        button->place(index++);
    }
}

void level_process_slots(BunkerLevel& floor) {
    bool any_finished = false;
    for (WorkSlot& slot : floor.slots) {
        // Slots that did not finish in this tick need nothing more.
        if (!slot.tick()) continue;
        job_finished(floor, slot);
        any_finished = true;
    }
    floor.refresh_buttons();
    // Saving and rebuilding the dialog are kept for ticks in which a job ended.
    if (!any_finished) return;
    save();
    // Rebuilding the training dialog would fold up the row that the player is reading.
    if (floor.kind().work != Work::training) refresh_own_dialog(floor);
}

void level_slot_started(BunkerLevel& floor) {
    level_process_slots(floor);
    // The call above saves only if a job ended, so the newly started one needs its own save.
    save();
}

int slot_finish_price(const BunkerLevel& floor, int slot) {
    return premium_inbetween(full_finish_price(floor, slot), floor.slot(slot).time, floor.slot(slot).time_remaining);
}

std::string_view slot_finish_question(const BunkerLevel& floor) {
    switch (floor.building_category()) {
    case FloorCategory::research: return "popup_end_research";
    case FloorCategory::education: return "popup_end_education";
    default: return "popup_end_production";
    }
}

void slot_finish(BunkerLevel& floor, int slot) {
    if (floor.slot(slot).state != SlotState::processing) return;
    // Moving the end to the present lets the usual tick finish the job.
    floor.slot(slot).timestamp = now();
    level_process_slots(floor);
    // level_process_slots() leaves the training dialog alone, so it is refreshed here.
    if (floor.kind().work == Work::training) refresh_own_dialog(floor);
}

std::optional<int> slot_harvest(BunkerLevel& floor, int slot) {
    if (floor.slot(slot).state != SlotState::ready) return std::nullopt;
    // Other work than production yields 0. Nothing means that no harvest took place, because the
    // slot was not ready or the storage was full.
    std::optional<int> experience = 0;
    switch (floor.kind().work) {
    case Work::research: level_research_harvest(floor, slot); break;
    case Work::training: level_education_harvest(floor, slot); break;
    case Work::espionage: level_spy_harvest(floor, slot); break;
    default: experience = level_produce_harvest_new(floor, slot); break;
    }
    floor.refresh_buttons();
    save();
    return experience;
}

ProductPicture product_picture(std::string_view name) {
    if (const std::optional<UnitName> unit = parse<UnitName>(name)) {
        // Units of one type share its sprite and differ by the grade, here less one; other
        // products have a sprite under their own name.
        return {find_sprite(spelling(type_of(*unit))), grade_of(*unit) - 1};
    }
    return {find_sprite(name)};
}

} // namespace garrison
