#pragma once

#include "engine/actor.h"
#include "foundation/ports/bunker_port.h"

namespace garrison {

/// The range from which a random value is drawn.
template <class T>
struct Spread {
    T least;
    T most;
};

struct ShowerStyle {
    Spread<int> burst{1, 1};         ///< Icons at a time.
    Spread<int> pause{1, 1};         ///< Frames between two bursts.
    Spread<double> flight{0.5, 0.5}; ///< Seconds for each leg of an icon's way.
    int linger = 1;                  ///< Frames from the last burst to the end.
};

/// Throws reward icons from a button to the status bar in random bursts, then reports that it is over.
class RewardShower final : public Actor {
public:
    RewardShower(Vec2 position, RewardKind kind, int icons, const ShowerStyle& style, Callback over = {});

private:
    void burst();
    void finish();

    RewardKind kind;
    int icons_left;
    ShowerStyle style;
    Callback over;
    Alarm next_burst{this, &RewardShower::burst};
    Alarm ending{this, &RewardShower::finish};
};

} // namespace garrison
