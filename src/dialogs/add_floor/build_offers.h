#pragma once

#include "foundation/layout.h"
#include "foundation/tables/rows.h"

#include <vector>

namespace garrison {

/// The categories in which floors can be built, in the order they are listed.
inline constexpr std::array buildable_categories{FloorCategory::appartement, FloorCategory::supply,
                                                 FloorCategory::production, FloorCategory::research,
                                                 FloorCategory::education};

std::string category_name(FloorCategory category);
std::vector<BuildingIdentifier> buildable_kinds(FloorCategory category);

/// The next copy of a kind of floor, or the last one when all are built.
struct BuildOffer {
    FloorPriceRow copy;
    bool is_already_built = false;

    bool available() const;
};

/// One offer for each kind of the category that has a price, in the order in which the kinds unlock.
std::vector<BuildOffer> build_offers(FloorCategory category);

/// Pays and starts the construction, then shows the floors. False when the offer is not available or too dear; the
/// shop is then offered level with `row_y`.
bool build_floor(const BuildOffer& offer, double row_y = view_centre().y);

} // namespace garrison
