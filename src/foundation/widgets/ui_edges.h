#pragma once

#include "engine/actor.h"

namespace garrison {

/// The walls left and right of the play column on a wide display. They hide whatever slides in or out there.
class UiEdges final : public Actor {
public:
    UiEdges();

private:
    void on_draw_end(Canvas& canvas) const override;
};

} // namespace garrison
