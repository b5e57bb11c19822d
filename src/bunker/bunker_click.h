#pragma once

#include "engine/actor.h"
#include "foundation/motion/drag.h"

namespace garrison {

/// Scrolls the floors under the finger, lets them glide on, and keeps the HUD and the shown floors in step.
class BunkerClick final : public Actor {
public:
    /// Ends a glide, as when the view jumps to a floor.
    void stop() { drag.stop(); }

private:
    void on_end_step() override;
    void scroll();

    InertialDrag drag{Axis::vertical, 0.95};
};

} // namespace garrison
