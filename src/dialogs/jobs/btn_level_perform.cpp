#include "dialogs/jobs/btn_level_perform.h"

#include "bunker/dialog_parts/bunker_ui_fade.h"
#include "dialogs/frame/payment.h"
#include "dialogs/frame/row_drawing.h"
#include "dialogs/jobs/job_actions.h"
#include "dialogs/jobs/job_row.h"
#include "floors/bunker_level.h"
#include "foundation/globals.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

std::string_view start_key(Work work) {
    switch (work) {
    case Work::research: return "btn_research";
    case Work::espionage: return "btn_educate";
    default: return "btn_produce";
    }
}

} // namespace

BtnLevelPerform::BtnLevelPerform(Vec2 position, JobRow& row) : BtnPlate(position, row_button_size, {}), row(row) {
    follow_slot();
}

bool BtnLevelPerform::press_rule(bool /*family_allows*/) const {
    if (!enabled || popup_open() || exists<BunkerUiFade>()) return false;
    return !globals().tutorial || tutorial_awaits(TutorialStep::start_production);
}

void BtnLevelPerform::on_click() {
    switch (row->state()) {
    case SlotState::idle:
        if (start_job(row->floor(), row->offer)) row->refresh_its_dialog();
        break;
    case SlotState::processing: offer_finish_now(row->floor(), row->offer.slot); break;
    case SlotState::ready: collect(); break;
    }
    tutorial_trigger();
}

void BtnLevelPerform::follow_slot() {
    enabled = row->state() != SlotState::idle || slot_is_staffed(row->floor(), row->offer.slot);
    switch (row->state()) {
    case SlotState::idle:
        content = lang(start_key(row->floor().kind().work));
        colour = PlateColour::green;
        break;
    case SlotState::processing:
        content = lang("btn_end");
        colour = PlateColour::blue;
        break;
    case SlotState::ready:
        content = lang("btn_collect");
        colour = PlateColour::gold;
        break;
    }
}

void BtnLevelPerform::collect() {
    BunkerLevel& floor = row->floor();
    if (!collect_job(floor, row->offer.slot)) return;
    const bool same_offer = std::ranges::count(job_offers(floor), row->offer) > 0;
    if (!same_offer || !slot_is_staffed(floor, row->offer.slot)) row->refresh_its_dialog();
}

} // namespace garrison
