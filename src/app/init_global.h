#pragma once

#include "engine/actor.h"

namespace garrison {

/// The first actor of a run. It creates the managers that need nothing loaded and moves on to the welcome screen.
/// It stays for the debug key that raises the player's level.
class InitGlobal final : public Actor {
public:
    InitGlobal();

private:
    void on_key(Key key) override;
};

} // namespace garrison
