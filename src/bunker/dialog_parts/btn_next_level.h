#pragma once

#include "foundation/buttons/button.h"

namespace garrison {

/// An arrow in a dialog's header. It shows the same dialog for the next floor of the same kind.
class BtnNextLevel final : public Btn {
public:
    /// `direction` is -1 for the floor above and 1 for the one below.
    BtnNextLevel(Vec2 position, int direction);

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    int direction;
};

} // namespace garrison
