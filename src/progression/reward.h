#pragma once

#include "engine/canvas.h"
#include "foundation/vocabulary/boosters.h"

namespace garrison {

/// What a quest or an achievement pays.
struct Reward {
    int coins = 0;
    int xp = 0;
    std::optional<BoosterId> booster{};
    int premium = 0;

    friend bool operator==(const Reward&, const Reward&) = default;
};

void pay(const Reward& reward);

/// Draws each part of the reward as an icon and an amount, in a column whose lines end at `right_middle`.
void draw_reward(Canvas& canvas, const Reward& reward, Vec2 right_middle);
/// Where `draw_reward` draws that column.
Rect reward_box(const Reward& reward, Vec2 right_middle);
/// A booster's picture on its tile.
void draw_booster_icon(Canvas& canvas, BoosterKind kind, Vec2 position, double scale = 1);

} // namespace garrison
