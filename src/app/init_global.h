#pragma once

#include "engine/actor.h"

namespace garrison {

/// The first actor of a run. It creates the managers that need nothing loaded and moves on to the welcome screen.
class InitGlobal final : public Actor {
public:
    InitGlobal();
};

} // namespace garrison
