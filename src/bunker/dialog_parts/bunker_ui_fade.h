#pragma once

#include "foundation/layout.h"

namespace garrison {

/// The dark veil over a dialog while an officer picker is open. The dialog's buttons refuse presses while one exists.
class BunkerUiFade final : public Actor {
public:
    explicit BunkerUiFade(int layer) : Actor(screen_centre()) { depth = layer; }

    Rect art_box() const override { return Rect::centred(position(), column_width, screen_height); }

private:
    static constexpr double shade = 0.75;

    void on_draw(Canvas& canvas) const override { canvas.rect(box(), black, shade); }
};

} // namespace garrison
