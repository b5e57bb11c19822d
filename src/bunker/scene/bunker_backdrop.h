#pragma once

#include "engine/actor.h"

namespace garrison {

/// The sky, the landscape and the earth around the bunker, out to the edges of any display.
class BunkerBackdrop final : public Actor {
public:
    BunkerBackdrop() { scenery = true; }

private:
    void on_pre_draw(Canvas& canvas) const override;
};

} // namespace garrison
