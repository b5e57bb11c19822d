#pragma once

#include "foundation/buttons/button.h"

namespace garrison {

/// The header button that enlarges a floor: the next storage stage, or a second teacher.
class BtnUpgrade final : public Btn {
public:
    /// It is grey and takes no press unless `clickable`.
    BtnUpgrade(Vec2 position, bool clickable, Callback offer);

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override { offer(); }

    bool clickable;
    Callback offer;
};

} // namespace garrison
