#pragma once

#include "campaign/result/chained_widget.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// The emblem of victory or defeat. It drops in, begins to glow, and its word grows.
class ResultHeader final : public ChainedWidget {
public:
    ResultHeader(Vec2 position, bool won);

private:
    void advance() override;
    void on_draw(Canvas& canvas) const override;

    bool won;
    Tween drop;
    Tween glow;
    Tween text_growth;
    double glow_angle = 0;
};

} // namespace garrison
