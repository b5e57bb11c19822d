#pragma once

#include "foundation/buttons/pressable.h"

namespace garrison {

/// A tab of a dialog, whose icon grows in. A subtype says what a tap does in `on_click`.
class BunkerUiTab : public Actor, public Pressable {
public:
    /// Its page is the one that is shown.
    bool selected = false;

protected:
    /// `art` is the tab itself: its frame 0 while selected, 1 otherwise.
    BunkerUiTab(Vec2 position, const Sprite& icon, const Sprite& art);
    BunkerUiTab(Vec2 position, const Sprite& icon);

    void on_step() override { growth.step(); }
    void on_draw(Canvas& canvas) const override;

    /// A further factor for the icon, such as a pulse.
    double icon_swell = 1;

private:
    const Sprite& icon;
    Tween growth{.to = 1, .length = frames(0.25), .curve = EasingCurve::cubic_in_out};
};

} // namespace garrison
