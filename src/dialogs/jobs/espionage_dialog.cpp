/*
 * Builds the espionage dialog, one row per job offer, through the shared `add_job_rows`. Each row
 * adds a description to the common job row and chooses its buttons once, in its constructor, so a
 * change of staffing shows only after a rebuild.
 */
#include "dialogs/jobs/espionage_dialog.h"

#include "art/ui.h"
#include "dialogs/frame/row_drawing.h"
#include "dialogs/jobs/btn_level_perform.h"
#include "dialogs/jobs/job_actions.h"
#include "dialogs/jobs/officer_picker.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double common_top = 10;
constexpr Vec2 description_left{row_margin, 302};
double row_gap() { return sprite::ui_divider.height; }

/// The rows begin right under the header's own divider, so that three of them fit with their gaps.
Rect rows_window() {
    const Rect below = content_area();
    // Top and height change by the same gap, so the lower edge stays where it was.
    return {below.left, below.top - row_gap(), below.width, below.height + row_gap()};
}

} // namespace

void InitBunkerLevelEspionage::build_dialog() {
    add_job_rows<BtnLevelEspionage>(numbered_floor_name(), row_gap(), rows_window());
}

BtnLevelEspionage::BtnLevelEspionage(BunkerLevel& floor, const JobOffer& offer)
    : JobRow(floor, offer, plain_height, common_top) {
    // A job that is running or finished counts as having an agent, whoever is seated.
    const bool has_agent = state() != SlotState::idle || slot_is_staffed(floor, offer.slot);
    create_row_buttons<BtnOfficerSelectEspionage, BtnLevelEspionagePerform>(has_agent);
}

void BtnLevelEspionage::draw_details(Canvas& canvas) const {
    draw_row_note(canvas, lang(offer.name + "_description"), at(description_left), column_width - 2 * row_margin);
}

} // namespace garrison
