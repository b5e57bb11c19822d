/*
 * Keeps the continue button at scale 0 until `pop_in` shows it, then grows it to full size.
 */
#include "campaign/result/btn_result.h"

#include "foundation/text/lang.h"

namespace garrison {

BtnResult::BtnResult(Vec2 position, Callback action)
    : BtnPlate(position, {320, 92}, lang("btn_continue"), PlateColour::green, std::move(action)) {
    visible = false;
    scale = 0;
}

void BtnResult::on_step() {
    if (visible) growth.step();
    // The curve dips below 0 at its start, which would give a negative scale.
    scale = std::max(0.0, growth.value());
}

} // namespace garrison
