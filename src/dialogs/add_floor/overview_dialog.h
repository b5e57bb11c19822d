#pragma once

#include "dialogs/frame/btn_level_parent.h"
#include "dialogs/frame/int_bunker_level.h"
#include "floors/unlocks.h"

namespace garrison {

/// The first step of building: the choice of a category.
class InitBunkerLevelAddOverview final : public IntBunkerLevel {
public:
    InitBunkerLevelAddOverview() : IntBunkerLevel(BunkerView::add_overview) {}

private:
    void build_dialog() override;
};

/// One category. It shakes while it is held, and a tap lists its kinds of floor.
class BtnLevelOverview final : public BtnLevelParent, public Pressable {
public:
    explicit BtnLevelOverview(FloorCategory level_type);

    const FloorCategory level_type;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void on_step() override;
    void draw_content(Canvas& canvas) const override;

    double shake_offset() const;

    bool is_new;
    Pulse unlock_scale = badge_pulse;
    int shake_step = 0;
};

} // namespace garrison
