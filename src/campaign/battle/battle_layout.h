#pragma once

#include "art/battle.h"
#include "campaign/battle/fight_party.h"
#include "foundation/layout.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

// The field never moves. The view scrolls over it: `view_top()` is 0 at the player's bunker and falls towards the
// aliens'.
namespace battlefield {

/// From left to right.
inline constexpr std::array lane_types{UnitType::fighter, UnitType::tank, UnitType::ship};
constexpr int lane_number(UnitType type) { return EnumMap<UnitType, int>{1, 0, 2}[type]; }
inline constexpr double lane_width = column_width / lane_types.size();
inline constexpr int lane_pieces = 6;
inline constexpr double piece_height = 360;
inline constexpr double lane_height = lane_pieces * piece_height;

inline constexpr double top_bar_height = 110;
inline constexpr double bottom_bar_height = 130;
inline constexpr double divider_height = 6;
inline constexpr double bunker_height = 150;
/// The room between a bar and the bunker next to it, which that bunker's health bar takes.
inline constexpr double bar_gap = 3 * padding;

inline constexpr double bottom = screen_height - bottom_bar_height - bar_gap;
inline constexpr double top = bottom - lane_height;

constexpr double bunker_top(FightParty party) { return party == FightParty::alien ? top : bottom - bunker_height; }

/// The scroll position that shows a party's bunker next to its bar. The view stays between the two.
constexpr double view_at(FightParty party) { return party == FightParty::alien ? top - top_bar_height - bar_gap : 0; }

} // namespace battlefield

/// The depths of what stands on the field, from the back to the front.
namespace field_layer {

inline constexpr int bunker = 60;
inline constexpr int ground_units = 50;
inline constexpr int air_units = 40;
inline constexpr int overlays = 30;
inline constexpr int towers = 20;
inline constexpr int bullets = 10;
inline constexpr int explosions = 0;
inline constexpr int veil = -10;
inline constexpr int last_explosions = -20;

} // namespace field_layer

} // namespace garrison
