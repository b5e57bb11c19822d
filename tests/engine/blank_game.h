#pragma once

#include "engine/runtime.h"
#include "platform/headless/headless_platform.h"

namespace garrison {

/// A game with nothing on its screens.
class BlankGame : private HeadlessPlatform, public Runtime {
public:
    BlankGame() : Runtime(HeadlessPlatform::platform(), 1) { start(0); }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) HeadlessPlatform::run_frame(*this);
    }
    using HeadlessPlatform::clock;

private:
    void populate(ScreenId /*id*/) override {}
};

} // namespace garrison
