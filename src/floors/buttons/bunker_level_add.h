#pragma once

#include "floors/unlocks.h"
#include "foundation/buttons/button.h"

namespace garrison {

/// One of the two wide buttons that keep their place under the last floor. They show in the floors view only.
class BottomButton : public BtnLevel {
protected:
    enum class Side { left, right };

    BottomButton(Side side, int picture);

private:
    void on_end_step() override;
    void draw_button(Canvas& canvas) const override;
    void follow_floors();

    Side side;
    bool is_new = false;
    Pulse badge = badge_pulse;
};

/// Opens the choice of a new floor.
class BunkerLevelAdd final : public BottomButton {
public:
    BunkerLevelAdd();

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
};

/// Leads to the sorting screen.
class BunkerLevelSort final : public BottomButton {
public:
    BunkerLevelSort();

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
};

} // namespace garrison
