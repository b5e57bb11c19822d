#pragma once

#include "foundation/modals/sliding_panel.h"

#include <string>

namespace garrison {

/// A sliding panel that fills most of the play column, with its title on a light band.
class TitledPanel : public SlidingPanel {
public:
    static constexpr double content_w = 670;
    static constexpr double content_h = 920;

protected:
    TitledPanel(double y, std::string title_text, const SlideStyle& style);

    void draw_panel(Canvas& canvas) const override;

    /// What lies inside its frame, the band included.
    Rect content_box() const { return Rect::centred(position(), content_w, content_h); }
    Rect title_band() const;
    /// Where the close button belongs: at the band's right end.
    Vec2 close_place() const;
    /// For a panel without a close button.
    void centre_title() { title_centred = true; }

private:
    std::string title_text;
    bool title_centred = false;
};

} // namespace garrison
