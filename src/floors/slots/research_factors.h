#pragma once

#include "foundation/vocabulary/parties.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

// What research does for a unit, for the dialogs' bars and percentages.

enum class UnitProperty { force, health };

/// A unit's value at a research level as a share of the player's at the top level.
double research_get_unit_property_factor(FightParty party, UnitName unit, UnitProperty property, int level);

/// The gap between the two sides' damage per hit point at the research level below `level`, from 0 towards 1.
double research_get_factor_unit(UnitName unit, int level);

/// How much that gap changes from the level before.
double research_get_increase_factor_unit(UnitName unit, int level);

constexpr double research_get_increase_factor_supply() { return 0.05; }

} // namespace garrison
