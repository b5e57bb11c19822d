/*
 * Builds a supply floor's dialog from rows of the plain height, each showing how much of the
 * floor's resource its item adds. The picture comes from the floor's building and the amount from
 * the offer, so all rows share one picture.
 */
#include "dialogs/jobs/supply_dialog.h"

#include "art/ui.h"
#include "dialogs/frame/row_drawing.h"
#include "dialogs/jobs/btn_level_perform.h"
#include "dialogs/jobs/officer_picker.h"
#include "floors/bunker_level.h"
#include "floors/slots/slots.h"
#include "floors/supplies.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

double row_gap() { return 0.75 * sprite::ui_divider.height; }

} // namespace

void InitBunkerLevelSupply::build_dialog() { add_job_rows<BtnLevelSupply>(numbered_floor_name(), row_gap()); }

BtnLevelSupply::BtnLevelSupply(BunkerLevel& floor, const JobOffer& offer)
    : JobRow(floor, offer, plain_height, centred_top) {
    create_row_buttons<BtnLevelProduceOfficer, BtnLevelProducePerform>();
}

void BtnLevelSupply::draw_details(Canvas& canvas) const {
    // Both the building's resource and its picture are used unchecked, so this row belongs only on
    // a floor whose building supplies a resource.
    const ProductPicture resource = product_picture(spelling(*resource_of(floor().building_identifier)));
    draw_row_value(canvas, *resource.sprite, resource.frame, string_append("+ ", supply_get_item_amount(offer.name)),
                   detail_line(), line_width);
}

} // namespace garrison
