#pragma once

#include "foundation/buttons/button.h"
#include "foundation/motion/pulse.h"

namespace garrison {

class BunkerLevel;

/// A button in the top right corner of a floor.
class FloorButton : public BtnLevel {
public:
    /// Puts it `index` places from the floor's right edge.
    void place(int index);

protected:
    FloorButton(BunkerLevel& floor, const Sprite& sprite);

    /// Scrolls to the floor and asks whether to finish its work for `price` premium.
    void offer_finish(std::string_view question, int price, const Callback& on_ok) const;
    /// Whether the player has the premium. If not, the way to the shop is offered.
    bool premium_suffices(int price) const;

    /// Darkens the share of its face that stands for the time left, counter-clockwise from the top.
    void draw_countdown(Canvas& canvas, double share) const;

    Ref<BunkerLevel> floor;
    /// Swings while something waits to be collected.
    Pulse pulse{
        .from = 0.9, .to = 1.05, .leg = frames(1), .grow = EasingCurve::elastic_in, .shrink = EasingCurve::elastic_out};
};

} // namespace garrison
