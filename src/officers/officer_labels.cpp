/*
 * Draws the labels of all visible officers in one pass at the label depth; each officer's
 * `draw_label` does the actual drawing.
 */
#include "officers/officer_labels.h"

#include "engine/world.h"
#include "floors/depths.h"
#include "officers/bunker_officer.h"

namespace garrison {

OfficerLabels::OfficerLabels() : Actor(Vec2{}) { depth = floor_depth::label; }

void OfficerLabels::on_draw(Canvas& canvas) const {
    for (const BunkerOfficer& officer : all<BunkerOfficer>()) {
        if (officer.visible) officer.draw_label(canvas);
    }
}

} // namespace garrison
