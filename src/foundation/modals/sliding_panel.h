#pragma once

#include "foundation/modals/modal_panel.h"

namespace garrison {

struct SlideStyle {
    int length = frames(0.35);
    EasingCurve in = EasingCurve::back_out;
    EasingCurve out = EasingCurve::back_in;
    bool veiled = true;     ///< Whether it means to darken the screen behind it; the layout check holds it to that.
    double veil = 0.3;      ///< How much it darkens the screen behind it.
    bool veil_fades = true; ///< Else the darkening stands at `veil` for as long as the panel lives.
};

/// A modal panel that slides in from the left to the middle of the screen, and out to the right.
/// It starts beside the screen, so attach its parts relative to `position()`.
class SlidingPanel : public ModalPanel {
public:
    /// Also works on the way in. Closing twice changes nothing.
    void close() override;
    bool at_rest() const override { return !is_sliding() && !closing; }
    bool is_sliding() const { return slide.running(); }
    bool is_closing() const { return closing; }

protected:
    SlidingPanel(double y, const Sprite& sprite, const SlideStyle& style = {});

    /// Draws its art, over the veil. Subtypes add their content.
    virtual void draw_panel(Canvas& canvas) const;

private:
    void on_draw_end(Canvas& canvas) const final;
    void step_slide();
    double clearance() const;

    SlideStyle style;
    Tween slide;
    Tween veil;
    bool closing = false;
    Alarm motion{this, &SlidingPanel::step_slide};
};

} // namespace garrison
