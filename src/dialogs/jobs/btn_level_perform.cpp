/*
 * Turns a tap on a job row into starting, finishing or collecting, by the slot's current state.
 * Label and greying are derived again on every step, so they follow the slot without a rebuild of
 * the dialog. Subclasses change the press rule, the click or the finishing question.
 */
#include "dialogs/jobs/btn_level_perform.h"

#include "bunker/dialog_parts/bunker_ui_fade.h"
#include "dialogs/frame/payment.h"
#include "dialogs/frame/row_drawing.h"
#include "dialogs/frame/slot_label.h"
#include "dialogs/jobs/job_actions.h"
#include "dialogs/jobs/job_row.h"
#include "foundation/globals.h"
#include "foundation/ports/tutorial_port.h"

namespace garrison {
BtnLevelPerform::BtnLevelPerform(Vec2 position, JobRow& row, std::string_view start_key)
    : BtnPlate(position, row_button_size, {}), row(row), start_key(start_key) {
    follow_slot();
}

// The argument is ignored here, so a subclass that wants the family's verdict must test it itself.
bool BtnLevelPerform::press_rule(bool /*family_allows*/) const {
    return enabled && !popup_open() && !exists<BunkerUiFade>();
}

void BtnLevelPerform::on_click() {
    switch (row->state()) {
    case SlotState::idle:
        if (start_job(row->floor(), row->offer, row->y)) row->refresh_its_dialog();
        break;
    case SlotState::processing: offer_finish(); break;
    case SlotState::ready: collect(); break;
    }
}

void BtnLevelPerform::offer_finish() { offer_finish_now(row->floor(), row->offer.slot, row->y); }

void BtnLevelPerform::follow_slot() {
    // Only an idle slot needs somebody seated; a running or finished job stays tappable.
    enabled = row->state() != SlotState::idle || slot_is_staffed(row->floor(), row->offer.slot);
    label_for_slot(*this, row->state(), start_key);
}

void BtnLevelPerform::collect() {
    BunkerLevel& floor = row->floor();
    if (!collect_job(floor, row->offer.slot)) return;
    // Collecting can change what the slot offers, for example the next research level. The row
    // keeps its old offer, so it is rebuilt then.
    const bool same_offer = std::ranges::count(job_offers(floor), row->offer) > 0;
    if (!same_offer || !slot_is_staffed(floor, row->offer.slot)) row->refresh_its_dialog();
}

bool BtnLevelProducePerform::press_rule(bool family_allows) const {
    return BtnLevelPerform::press_rule(family_allows) &&
           (!globals().tutorial || tutorial_awaits(TutorialStep::start_production));
}

void BtnLevelProducePerform::on_click() {
    BtnLevelPerform::on_click();
    tutorial_trigger();
}

void BtnLevelEspionagePerform::offer_finish() { offer_finish_course(row->floor(), row->offer.slot); }

} // namespace garrison
