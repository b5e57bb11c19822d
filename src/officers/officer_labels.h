#pragma once

#include "engine/actor.h"

namespace garrison {

/// Draws the officers' name labels over all officers, so that no figure strolling past hides a name. It comes with
/// the first officer on a screen and ends with the screen.
class OfficerLabels final : public Actor {
public:
    OfficerLabels();

private:
    void on_draw(Canvas& canvas) const override;
};

} // namespace garrison
