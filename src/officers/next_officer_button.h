#pragma once

#include "foundation/buttons/button.h"
#include "foundation/buttons/hud_overlay.h"

namespace garrison {

/// Shows who arrives next and how soon; a tap lists the next five. It keeps its place left of the navigation bar.
class BunkerUiNextOfficer final : public Btn, public HudOverlay {
public:
    BunkerUiNextOfficer();

    /// Puts it beside the navigation bar's button and shows it with that.
    void place_beside(const Actor& navigation);

private:
    void on_click() override;
    void draw_button(Canvas& canvas) const override;
};

} // namespace garrison
