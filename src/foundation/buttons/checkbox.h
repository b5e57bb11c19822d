#pragma once

#include "foundation/buttons/pressable.h"

namespace garrison {

/// A box that a tap ticks and unticks. No family rule applies to it; a subtype narrows `press_rule`.
class Checkbox : public Actor, public Pressable {
public:
    explicit Checkbox(Vec2 position);

    bool checked = false;
    /// Draws it in the draw-end pass, as on a modal panel.
    bool use_end = false;

protected:
    void on_click() override { checked = !checked; }

private:
    void on_draw(Canvas& canvas) const override;
    void on_draw_end(Canvas& canvas) const override;
};

/// Draws a checkbox's look, for a row that is ticked as a whole.
void draw_checkbox(Canvas& canvas, Vec2 position, bool checked, bool pressed, Look look = {});

} // namespace garrison
