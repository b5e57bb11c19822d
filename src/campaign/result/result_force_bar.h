#pragma once

#include "campaign/result/chained_widget.h"
#include "campaign/result/mission_stats_record.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// Sets the two sides' kills of one unit type against each other, with a medal where the player's are more.
class ResultForceBar final : public ChainedWidget {
public:
    ResultForceBar(Vec2 position, UnitType type, Kills kills);

private:
    void advance() override;
    void on_draw(Canvas& canvas) const override;

    void draw_side(Canvas& canvas, bool player) const;

    UnitType type;
    Kills kills;
    // One after the other
    Tween slide;
    Tween count;
    Tween medal;
};

} // namespace garrison
