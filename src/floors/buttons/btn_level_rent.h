#pragma once

#include "floors/buttons/floor_button.h"

namespace garrison {

/// Collects a living floor's rent. It pulses while rent waits, counts down to the next, and shows the taken beds.
class BtnLevelRent final : public FloorButton {
public:
    explicit BtnLevelRent(BunkerLevel& floor);

private:
    bool press_rule(bool family_allows) const override { return family_allows && rent_waits(); }
    void on_click() override;
    void on_step() override;
    void draw_button(Canvas& canvas) const override;

    bool rent_waits() const;
    std::optional<int> rent_timer() const;
    void draw_resident_marks(Canvas& canvas) const;
};

} // namespace garrison
