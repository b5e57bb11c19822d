#pragma once

#include "foundation/vocabulary/units.h"

namespace garrison {

// What research does for a unit, for the dialogs' bars and percentages.

enum class ResearchParty { player, alien };
enum class UnitProperty { force, health };

/// A unit's value at a research level as a share of the player's at the top level.
double research_get_unit_property_factor(ResearchParty party, UnitName unit, UnitProperty property, int level);

/// The gap between the two sides' damage per hit point at the research level below `level`, from 0 towards 1.
double research_get_factor_unit(UnitName unit, int level);

/// How much that gap changes from the level before.
double research_get_increase_factor_unit(UnitName unit, int level);

inline constexpr double research_increase_factor_supply = 0.05;

} // namespace garrison
