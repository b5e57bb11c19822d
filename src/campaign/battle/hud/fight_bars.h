#pragma once

#include "campaign/battle/battle.h"
#include "foundation/motion/pulse.h"

namespace garrison {

/// The top bar, which carries the boosters and the pause button, with the health of the aliens' bunker under it.
class FightToolBar final : public Actor {
public:
    explicit FightToolBar(Battle& battle);

private:
    void on_draw(Canvas& canvas) const override;

    Ref<FightBunker> bunker;
};

/// The bottom bar, which carries the deploy buttons and shows the player's loki, with their bunker's health above it.
class FightEntityBar final : public Actor {
public:
    explicit FightEntityBar(Battle& battle);

private:
    void on_step() override { glow.step(); }
    void on_draw(Canvas& canvas) const override;

    void draw_loki(Canvas& canvas) const;

    Ref<FightBunker> bunker;
    Pulse glow{.from = 0, .to = 0.2, .leg = 67, .grow = EasingCurve::linear, .shrink = EasingCurve::linear};
};

} // namespace garrison
