#pragma once

#include "foundation/buttons/button.h"

namespace garrison {

/// Pauses the battle. It shows only while the battle runs.
class BtnPause final : public Btn {
public:
    explicit BtnPause(Vec2 position);

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void draw_button(Canvas& canvas) const override;
};

} // namespace garrison
