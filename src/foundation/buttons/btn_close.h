#pragma once

#include "foundation/buttons/button.h"

namespace garrison {

/// The red cross that closes a screen or a dialog.
class BtnClose : public Btn {
public:
    BtnClose(Vec2 position, Callback close);

    /// For the cross of a modal panel: it presses although the panel is open.
    bool on_modal = false;

protected:
    bool press_rule(bool family_allows) const override;
    void on_click() override { close(); }

private:
    Callback close;
};

} // namespace garrison
