#pragma once

#include "floors/buttons/floor_button.h"

namespace garrison {

/// Shows how far a floor's construction is and offers to finish it at once.
class BtnLevelBuildEnd final : public FloorButton {
public:
    explicit BtnLevelBuildEnd(BunkerLevel& floor);

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    void popup_confirmed();
    void draw_progress(Canvas& canvas) const;

    int required_premium = 0;
};

} // namespace garrison
