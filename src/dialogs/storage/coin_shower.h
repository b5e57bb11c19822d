#pragma once

#include "engine/actor.h"

namespace garrison {

/// Sends coins flying into the status bar in bursts, more of them for a greater value, and then ends.
class CoinShower final : public Actor {
public:
    CoinShower(Vec2 position, int value);

private:
    void send_burst();

    int coins_left;
    Alarm next_burst{this, &CoinShower::send_burst};
};

} // namespace garrison
