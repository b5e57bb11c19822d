#pragma once

#include "campaign/result/chained_widget.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// The emblem of victory or defeat. It drops in while its word slides in from the left, begins to glow, and the word
/// grows.
class ResultHeader final : public ChainedWidget {
public:
    ResultHeader(Vec2 position, bool won);

private:
    void advance() override;
    void on_draw(Canvas& canvas) const override;

    bool won;
    Tween drop;
    Tween text_slide;
    Tween glow;
    Tween text_growth;
    double glow_angle = 0;
};

} // namespace garrison
