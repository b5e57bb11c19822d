#pragma once

#include "engine/geometry.h"
#include "foundation/vocabulary/boosters.h"

namespace garrison {

/// How many of that grade the player owns.
int booster_stock(BoosterId id);
/// A negative amount takes some away.
void booster_add(BoosterId id, int amount = 1);
bool has_booster(BoosterKind kind);

/// What one grade of a booster gives and costs.
struct BoosterTerms {
    int seconds = 0;
    int price = 0; ///< In premium currency.
};

/// Nothing when the tables do not know the kind.
std::optional<BoosterTerms> booster_terms(BoosterId id);
/// Buys one, if the player's premium covers its price.
bool booster_buy(BoosterId id);

/// The kind's frame of `sprite::fight_booster`.
constexpr int booster_icon_frame(BoosterKind kind) { return EnumMap<BoosterKind, int>{0, 1, 2, 3, 5, 4}[kind]; }
/// The kind's frame of `sprite::booster_icon`.
constexpr int booster_reward_frame(BoosterKind kind) { return booster_icon_frame(kind) + 1; }

/// Lets a "+1" with the kind's icon float up.
void ui_show_booster_plus(Vec2 position, BoosterKind kind);

} // namespace garrison
