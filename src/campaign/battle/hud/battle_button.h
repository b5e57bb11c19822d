#pragma once

#include "foundation/buttons/button.h"

namespace garrison {

/// A button of the battle that has a second action when it is held, and shows a running timer as a sinking shade.
class BattleButton : public Btn {
protected:
    BattleButton(Vec2 position, const Sprite& sprite) : Btn(position, sprite) {}

    /// Whether holding it does anything now.
    virtual bool may_hold() const { return pressed; }
    /// It has been held for half a second. The release is no tap then.
    virtual void on_hold() = 0;

    /// Darkens that share of its plate, from the bottom up.
    void draw_shade(Canvas& canvas, double share, double swell = 1) const;

private:
    void on_pointer_held() override;
};

} // namespace garrison
