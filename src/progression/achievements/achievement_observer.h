#pragma once

#include "engine/actor.h"

namespace garrison {

/// Counts the minutes played, leaving out those in which the phone has the game in the background.
/// `HandlerIo` counts the last stretch when the game ends.
class AchievementObserver final : public Actor {
public:
    AchievementObserver();

private:
    void on_begin_step() override;
};

} // namespace garrison
