#pragma once

#include "foundation/ports/bunker_port.h"

namespace garrison {

/// Answers the calls that the rest of the game makes on the bunker screen and the status bar.
class BunkerScreen final : public BunkerPort {
public:
    void show_view(BunkerView view) override;
    void show_level(int floor_number) override;
    void show_last_level() override;
    void level_navigation_refresh() override;
    void show_status_bar(bool visible) override;
    void bunker_status_bar_refresh() override;
    void statusbar_wobble(SupplyResource resource) override;
    void show_reward_item(Vec2 position, RewardKind kind, double seconds_per_leg) override;
    void ui_show_one_plus(Vec2 position, const Gain& gain) override;
    void ui_show_one_plus_destination(Vec2 position, const Gain& gain, SupplyResource destination, int steps) override;
};

} // namespace garrison
