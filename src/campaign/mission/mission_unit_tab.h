#pragma once

#include "bunker/dialog_parts/bunker_ui_tab.h"
#include "campaign/mission/mission_unit_item.h"
#include "foundation/motion/pulse.h"

#include <vector>

namespace garrison {

/// The tab of one unit type, with the three rows under it. Until it is visited, it wobbles if all three offer
/// something.
class MissionUnitTab final : public BunkerUiTab {
public:
    MissionUnitTab(Vec2 position, UnitType type, MissionPlan& plan);

    /// Shows its rows in place of the other tabs'.
    void activate();

    const UnitType type;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void on_step() override;

    void show_rows(bool shown);

    std::vector<Ref<MissionUnitItem>> elements;
    bool wobbles = true;
    bool has_been_clicked = false;
    Tween settling; ///< Of its icon, from the first visit on.
    Pulse wobble{.from = 0.85, .to = 1.25, .grow = EasingCurve::elastic_in, .shrink = EasingCurve::elastic_out};
};

/// The four tabs side by side, with that of the tanks open.
class MissionTabBar final : public Actor {
public:
    MissionTabBar(Vec2 position, MissionPlan& plan);
};

} // namespace garrison
