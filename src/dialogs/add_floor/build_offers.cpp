/*
 * Works out what can be built in a category and carries out the purchase. The category gives its
 * kinds, which are sorted by unlock level and matched with the price row of their next copy. The
 * dialogs show these offers, and building takes one back, checks it again and pays for it.
 */
#include "dialogs/add_floor/build_offers.h"

#include "dialogs/frame/payment.h"
#include "floors/building.h"
#include "floors/economy.h"
#include "floors/floor_queries.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/tables/tables.h"
#include "foundation/text/lang.h"
#include "foundation/util/numbers.h"

namespace garrison {

std::string category_name(FloorCategory category) {
    return lang(string_append("view_floor_", category == FloorCategory::appartement ? "living" : spelling(category)));
}

// The overview dialog takes the first entry without a check, so every category in
// `buildable_categories` needs at least one kind here.
std::vector<BuildingIdentifier> buildable_kinds(FloorCategory category) {
    using enum BuildingIdentifier;
    switch (category) {
    case FloorCategory::appartement: return {living_floor_1, living_floor_2, living_floor_3};
    case FloorCategory::supply: return {energy_floor, water_floor, oxygen_floor, food_floor};
    case FloorCategory::production: return {tank_floor, fighter_floor, ship_floor, rocket_floor};
    case FloorCategory::research: return {research_floor_1, research_floor_2, research_floor_3};
    case FloorCategory::education: return {weapen_floor, espionage_floor};
    default: return {};
    }
}

bool BuildOffer::available() const { return !is_already_built && copy.building_level_available <= player_level(); }

std::vector<BuildOffer> build_offers(FloorCategory category) {
    std::vector<BuildingIdentifier> kinds = buildable_kinds(category);
    sort_list_map_key_real(kinds, level_get_level_available, true);

    std::vector<BuildOffer> offers;
    for (const BuildingIdentifier kind : kinds) {
        const int built = level_get_count(kind);
        const int most = level_get_max_count(kind);
        // With 1 of 3 built, the row for copy 2 is found. With 3 of 3, the limit keeps the search
        // at copy 3, and the offer is marked as built.
        const FloorPriceRow* next = tables().floor_prices.find(&FloorPriceRow::building_identifier, kind,
                                                               &FloorPriceRow::amount, std::min(built + 1, most));
        if (next) offers.push_back({*next, built >= most});
    }
    return offers;
}

bool build_floor(const BuildOffer& offer, double row_y) {
    const auto add = [&] { return bunker_level_add(offer.copy.building_id) != nullptr; };
    // The order matters: an offer that is not available stops before the purchase. The callback
    // reports whether a floor was really added.
    if (!offer.available() || !purchase(offer.copy.price, add, row_y)) return false;
    show_view(BunkerView::floors);
    return true;
}

} // namespace garrison
