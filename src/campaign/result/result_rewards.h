#pragma once

#include "campaign/mission/mission_reward.h"
#include "campaign/result/chained_widget.h"
#include "floors/held_reward.h"
#include "foundation/motion/tween.h"
#include "foundation/ports/bunker_port.h"

#include <vector>

namespace garrison {

/// A mission's experience and coins, which slide in and count up. As a value starts to count, the reward that the
/// battle's result holds for it is paid, so that the status bar counts along.
class ResultRewards final : public ChainedWidget {
public:
    /// With `throws_marks`, icons fly to the status bar while the values count.
    ResultRewards(Vec2 position, MissionReward reward, bool throws_marks);

private:
    struct Counter {
        RewardKind kind;
        HeldReward held;
        const Sprite* icon;
        int steps_per_mark;
        Tween slide{};
        Tween count{};
    };

    void advance() override;
    void on_draw(Canvas& canvas) const override;

    /// `side` is -1 for one that comes from the left and 1 for the right.
    void add(Counter counter, int amount, double side, double offset);

    std::vector<Counter> counters;
    bool throws_marks;
    double label_alpha = 0;
    Alarm handing_on{this, [this] { to_trigger(); }};
};

} // namespace garrison
