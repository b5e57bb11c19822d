/*
 * Turns the hand or guide on the screen into the touch it asks for. A hand comes before a guide,
 * whose tap goes to the middle of the display.
 */
#include "progression/tutorial/tutorial_request.h"

#include "engine/runtime.h"
#include "foundation/globals.h"
#include "progression/tutorial/tutorial_guide.h"
#include "progression/tutorial/tutorial_hand.h"

namespace garrison {

std::optional<TutorialRequest> tutorial_request() {
    if (globals().tutorial && !globals().tutorial_step_enabled) return std::nullopt;
    if (const auto* hand = first<DraggingHand>()) return TutorialRequest{hand->source, hand->dest};
    if (const auto* hand = first<PointingHand>()) {
        // This hand's place scrolls with the room: a y of 900 under a view top of 600 is 300 on
        // the display.
        const Vec2 fingertip = hand->position() - Vec2{0, view_top()};
        return TutorialRequest{fingertip, fingertip};
    }
    const auto* guide = first<TutorialGuide>();
    if (guide && guide->tap_to_continue) return TutorialRequest{screen_centre(), screen_centre()};
    return std::nullopt;
}

} // namespace garrison
