/*
 * Shows a living floor's residents and remembers which officer the player came from. That name,
 * taken over when the dialog is constructed, serves twice: the first build unfolds the officer's
 * row, and closing returns to the officer's workplace.
 */
#include "dialogs/living/living_dialog.h"

#include "bunker/dialog_parts/floor_headers.h"
#include "dialogs/living/resident_row.h"
#include "floors/bunker_level.h"
#include "foundation/globals.h"
#include "officers/bunker_officer.h"
#include "officers/staff.h"

#include <utility>

namespace garrison {

// It takes the way back with it, so that leaving by another way does not mislead the next living dialog.
InitBunkerLevelLiving::InitBunkerLevelLiving()
    : IntBunkerLevel(BunkerView::living), officer_to_extend(std::exchange(globals().officer_to_extend, {})) {}

void InitBunkerLevelLiving::close_dialog() {
    // Taking the name out makes the way back work once. Without an officer, or if the officer has
    // no floor, the dialog closes as usual.
    const BunkerOfficer* officer = officer_find(std::exchange(officer_to_extend, {}));
    if (BunkerLevel* workplace = officer ? officer->my_floor() : nullptr) {
        workplace->open_dialog();
    } else {
        IntBunkerLevel::close_dialog();
    }
}

void InitBunkerLevelLiving::build_dialog() {
    add_header<BunkerUiLivingHeader>(numbered_floor_name());
    add_list(content_area()).blocks_drag = bunker_clicked_living_ui;
    for (const std::string& name : floor().officers) {
        auto& row = add_row<BunkerLivingOfficer>(officer_find(name));
        // The flag changes only once a matching row is found, so later builds leave the rows
        // alone. The name itself stays, since `close_dialog` still needs it.
        if (row.my_officer && name == officer_to_extend && !std::exchange(extended_officer, true)) extend(row);
    }
}

void InitBunkerLevelLiving::extend(BunkerLivingOfficer& row) {
    row.toggle();
    list->scroll_to(row);
}

} // namespace garrison
