#pragma once

#include "floors/slots/work_slot.h"

namespace garrison {

class BtnPlate;

/// Labels and colours a button by what a tap does to a slot in that state. `start_key` names the label that starts it.
void label_for_slot(BtnPlate& button, SlotState state, std::string_view start_key);

} // namespace garrison
