/*
 * Holds the fixed facts about each kind of floor and links floors to what they make. Small
 * builders fill one table at compile time, and the lookup hands out a reference into it. The way
 * from a product to its floor is written down once; the way back searches through it, so the two
 * directions cannot disagree.
 */
#include "floors/floor_kind.h"

#include "art/bunker.h"

namespace garrison {
namespace {

using enum BuildingIdentifier;

// The first two numbers are the places and the slots, in the order of FloorKind's fields; the last
// one is the picture's frame.
constexpr FloorKind lobby_kind() {
    return {FloorCategory::lobby, Work::none, 1, 0, BunkerView::lobby, &sprite::level_lobby, 0};
}

constexpr FloorKind storage_kind() {
    return {FloorCategory::storage, Work::none, 0, 0, BunkerView::storage, &sprite::level_storage, 0};
}

constexpr FloorKind living_kind(int beds, int frame) {
    return {FloorCategory::appartement, Work::none, beds, 0, BunkerView::living, &sprite::level_living, frame};
}

constexpr FloorKind production_kind(int frame) {
    const Sprite* picture = &sprite::level_production;
    return {FloorCategory::production, Work::production, 6, 3, BunkerView::production, picture, frame};
}
constexpr FloorKind supply_kind(int frame) {
    return {FloorCategory::supply, Work::supply, 6, 3, BunkerView::supply, &sprite::level_supply, frame};
}

constexpr FloorKind research_kind(int frame) {
    return {FloorCategory::research, Work::research, 8, 4, BunkerView::research, &sprite::level_research, frame};
}

constexpr FloorKind training_kind() {
    return {FloorCategory::education, Work::training, 4, 4, BunkerView::education, &sprite::level_education, 0};
}

// Shares category and picture with the training floors, so code that must tell them apart has to
// look at the work or the view.
constexpr FloorKind espionage_kind() {
    return {FloorCategory::education, Work::espionage, 3, 3, BunkerView::espionage, &sprite::level_education, 1};
}

constexpr auto kinds = [] {
    EnumMap<BuildingIdentifier, FloorKind> table;
    table[lobby] = lobby_kind();
    table[storage] = storage_kind();
    table[living_floor_1] = living_kind(4, 0);
    table[living_floor_2] = living_kind(5, 1);
    table[living_floor_3] = living_kind(6, 2);
    table[tank_floor] = production_kind(0);
    table[fighter_floor] = production_kind(1);
    table[ship_floor] = production_kind(2);
    table[rocket_floor] = production_kind(3);
    table[oxygen_floor] = supply_kind(0);
    table[water_floor] = supply_kind(1);
    table[energy_floor] = supply_kind(2);
    table[food_floor] = supply_kind(3);
    table[research_floor_1] = research_kind(0);
    table[research_floor_2] = research_kind(1);
    // Shows the same frame as the first research floor, so a frame does not identify a floor.
    table[research_floor_3] = research_kind(0);
    table[research_floor_4] = research_kind(2);
    table[weapen_floor] = training_kind();
    table[education_floor] = training_kind();
    table[espionage_floor] = espionage_kind();
    return table;
}();

template <Vocabulary Product>
std::optional<Product> product_of(BuildingIdentifier identifier) {
    // Tries the products in turn; a floor that makes none of them, such as the lobby, falls
    // through to nothing.
    for (const Product product : every<Product>) {
        if (floor_of(product) == identifier) return product;
    }
    return std::nullopt;
}

} // namespace

const FloorKind& floor_kind(BuildingIdentifier identifier) { return kinds[identifier]; }

int floor_digit(BuildingIdentifier identifier) {
    // back() needs a spelling of at least one character. An ending of '3' gives 3, a letter or '0'
    // gives 0.
    const char last = spelling(identifier).back();
    return last >= '1' && last <= '9' ? last - '0' : 0;
}

BuildingIdentifier floor_of(UnitType type) {
    // The list is matched by position to UnitType's order, so a new or moved enumerator needs the
    // same change here.
    return EnumMap<UnitType, BuildingIdentifier>{tank_floor, fighter_floor, ship_floor, rocket_floor}[type];
}

BuildingIdentifier floor_of(SupplyResource resource) {
    return EnumMap<SupplyResource, BuildingIdentifier>{food_floor, water_floor, energy_floor, oxygen_floor}[resource];
}

std::optional<UnitType> unit_type_of(BuildingIdentifier identifier) { return product_of<UnitType>(identifier); }

std::optional<SupplyResource> resource_of(BuildingIdentifier identifier) {
    return product_of<SupplyResource>(identifier);
}

} // namespace garrison
