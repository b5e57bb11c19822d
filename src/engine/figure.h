#pragma once

#include "engine/actor.h"
#include "engine/skeleton.h"

namespace garrison {

/// An actor that is drawn and animated as a skeleton. It stands on its position and faces left unless mirrored.
class Figure : public Actor {
public:
    Rect art_box() const override {
        const Rig& rig = skeleton.rig();
        return {x - rig.width / 2, y - rig.height, rig.width, rig.height};
    }

    Skeleton skeleton;

protected:
    Figure(Vec2 position, const Rig& rig) : Actor(position), skeleton(rig) {}

    void on_draw(Canvas& canvas) const override { canvas.skeleton(skeleton, position(), look()); }
    bool animate() override { return skeleton.advance(); }
};

} // namespace garrison
