#pragma once

#include "engine/actor.h"
#include "engine/date_time.h"
#include "foundation/saves/io.h"
#include "foundation/vocabulary/resources.h"

namespace garrison {

/// Keeps the four supply resources while the bunker screen runs. It settles the consumption that was missed when it
/// is made, so make it after the floors and officers.
class BunkerSupplyHandler final : public Actor, public SaveParticipant {
public:
    BunkerSupplyHandler();

    double amount(SupplyResource resource) const { return amounts[resource]; }
    /// How full the resource is, from 0 to 1. A locked one counts as full.
    double factor(SupplyResource resource) const;

    void add(SupplyResource resource, double amount);
    /// Works the capacities out again.
    void refresh();

    void write_save_files() override;

private:
    void load();
    /// Consumes the ticks that were missed since `due` and returns when the next one falls.
    DateTime supply_calculate_consume(DateTime due);
    void supply_consume(double ticks, double share_kept = 0);
    void tick();
    void supply_fill_storage(SupplyResource resource);
    void schedule(DateTime due);

    EnumMap<SupplyResource, double> amounts;
    EnumMap<SupplyResource, double> capacities;
    DateTime storage_time = now(); ///< When the file was first made.
    DateTime next_supply;
    Alarm second{this, &BunkerSupplyHandler::tick};
};

/// The handler's `factor`; 1 on other screens.
double supply_get_factor(SupplyResource resource);
/// Units are produced only while no resource has run out.
bool supply_can_produce();
void supply_refresh();
/// Adds a harvested supply item to its resource.
void supply_add(std::string_view item);

bool supply_is_category_unlocked(SupplyResource resource);
double supply_get_storage_max(SupplyResource resource);
/// What one working officer consumes in ten seconds.
double supply_get_decrease_factor(SupplyResource resource);

/// The resource that an item refills; nothing for a unit.
std::optional<SupplyResource> supply_resource_of(std::string_view item);
inline bool is_food(std::string_view item) { return supply_resource_of(item) == SupplyResource::food; }
inline bool is_water(std::string_view item) { return supply_resource_of(item) == SupplyResource::water; }
inline bool is_energy(std::string_view item) { return supply_resource_of(item) == SupplyResource::energy; }
inline bool is_oxygen(std::string_view item) { return supply_resource_of(item) == SupplyResource::oxygen; }
int supply_get_item_amount(std::string_view item);
/// An item's amount as a share of its resource's capacity.
double supply_get_increase_factor(std::string_view item);

} // namespace garrison
