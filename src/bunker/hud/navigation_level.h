#pragma once

#include "bunker/hud/navigation_page.h"
#include "foundation/buttons/hud_overlay.h"
#include "foundation/buttons/pressable.h"

namespace garrison {

class BunkerLevel;

/// One floor in the navigation bar. A tap scrolls there.
class BunkerUiNavigationLevel final : public Actor, public Pressable, public HudOverlay {
public:
    /// It slides from the top of the column to its `row`.
    BunkerUiNavigationLevel(BunkerLevel& level, int row);

    void lay_out(Vec2 column_top, FloorSpan page);

private:
    /// Whether its floor is among those around the middle of the display. Sets `framed_rows` on the way.
    bool level_navigation_sub_is_in_active_block(FloorSpan page);

    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void on_step() override { slide.step(); }
    void on_draw(Canvas& /*canvas*/) const override {}
    void on_draw_end(Canvas& canvas) const override;

    Ref<BunkerLevel> level;
    Tween slide;
    bool in_block = false;
    int framed_rows = 0; ///< The block's first entry draws the frame around it.
};

} // namespace garrison
