/*
 * Looks up a button's label and plate colour by slot state.
 */
#include "dialogs/frame/slot_label.h"

#include "foundation/buttons/btn_plate.h"
#include "foundation/text/lang.h"

namespace garrison {

void label_for_slot(BtnPlate& button, SlotState state, std::string_view start_key) {
    // Both maps are filled by position, idle, processing, ready, and must follow the enum's order.
    constexpr EnumMap<SlotState, PlateColour> colours{PlateColour::green, PlateColour::blue, PlateColour::gold};
    button.content = lang(EnumMap<SlotState, std::string_view>{start_key, "btn_end", "btn_collect"}[state]);
    button.colour = colours[state];
}

} // namespace garrison
