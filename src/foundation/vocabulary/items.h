#pragma once

#include "foundation/vocabulary/units.h"

#include <vector>

namespace garrison {

/// The names of everything that can be produced: the units, then the supply items.
inline std::vector<std::string_view> items_get_all() {
    std::vector<std::string_view> names(spellings<UnitName>.begin(), spellings<UnitName>.end());
    // The blank after "halogen" is part of its key in saved statistics.
    names.insert(names.end(), {"water",
                               "saft",
                               "shake",
                               "limonade",
                               "waterclean",
                               "waterproduction",
                               "vegetable",
                               "bread",
                               "meat",
                               "muesli",
                               "fruit",
                               "cake",
                               "airproduction",
                               "airclean",
                               "oxygen_mask",
                               "ventilator",
                               "heating",
                               "air_conditioner",
                               "electricproduction",
                               "quality",
                               "candle",
                               "kerosene",
                               "gaslamps",
                               "halogen "});
    return names;
}

} // namespace garrison
