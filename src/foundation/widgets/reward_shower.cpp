/*
 * Throws icons in bursts, each one setting the alarm for the next until none are left; a last
 * alarm then ends the actor and reports. With no icons to start with, it goes straight to that
 * ending.
 */
#include "foundation/widgets/reward_shower.h"

#include "engine/random.h"

namespace garrison {

RewardShower::RewardShower(Vec2 position, RewardKind kind, int icons, const ShowerStyle& style, Callback over)
    : Actor(position), kind(kind), icons_left(icons), style(style), over(std::move(over)) {
    next_burst.start();
}

void RewardShower::burst() {
    // The stock cuts the last burst short: a draw of 5 with 2 left throws 2.
    for (int icons = rng().whole(style.burst.least, style.burst.most); icons > 0 && icons_left > 0; --icons) {
        show_reward_item(position(), kind, rng().real(style.flight.least, style.flight.most));
        --icons_left;
    }
    if (icons_left > 0) {
        next_burst.start(rng().whole(style.pause.least, style.pause.most));
    } else {
        ending.start(style.linger);
    }
}

void RewardShower::finish() {
    destroy();
    over();
}

} // namespace garrison
