#pragma once

#include "art/icons.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

/// A unit type seen from the side, a frame for each grade.
inline const Sprite& unit_picture(UnitType type) {
    return *EnumMap<UnitType, const Sprite*>{&sprite::tank, &sprite::fighter, &sprite::ship, &sprite::rocket}[type];
}

} // namespace garrison
