/*
 * A plate button whose function decides both its label and its colour.
 */
#include "campaign/mission/btn_mission.h"

#include "foundation/globals.h"
#include "foundation/text/lang.h"

namespace garrison {

BtnMission::BtnMission(Vec2 position, Function function, Callback action)
    : BtnPlate(position, {320, 92}, lang(function == Function::start ? "btn_continue" : "btn_back"),
               function == Function::start ? PlateColour::green : PlateColour::steel, std::move(action)),
      function(function) {}

// While the tutorial awaits start_mission, the start button can be pressed even if the family's
// rule refuses.
bool BtnMission::press_rule(bool family_allows) const {
    return family_allows || (function == Function::start && tutorial_awaits(TutorialStep::start_mission));
}

} // namespace garrison
