#pragma once

#include "foundation/vocabulary/floors.h"
#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/units.h"
#include "foundation/vocabulary/views.h"

#include <optional>

namespace garrison {

struct Sprite;

/// What a floor's work slots do.
enum class Work { none, production, supply, research, training, espionage };

/// What all floors of one kind have in common.
struct FloorKind {
    FloorCategory category;
    Work work;
    int places; ///< For officers: beds, work places or pupils' places.
    int slots;
    BunkerView view; ///< Its dialog.
    const Sprite* picture;
    int frame;
};

const FloorKind& floor_kind(BuildingIdentifier identifier);

inline FloorCategory level_get_category(BuildingIdentifier identifier) { return floor_kind(identifier).category; }

/// The number of a living or research floor's kind, from 1; 0 for the other kinds.
int floor_digit(BuildingIdentifier identifier);

BuildingIdentifier floor_of(UnitType type);
BuildingIdentifier floor_of(SupplyResource resource);

/// What a production floor makes.
std::optional<UnitType> unit_type_of(BuildingIdentifier identifier);
/// What a supply floor makes.
std::optional<SupplyResource> resource_of(BuildingIdentifier identifier);

} // namespace garrison
