/*
 * Drains the four supply resources by the number of officers and refills them from harvested
 * items. The handler loads the amounts, settles the time away in one step and then consumes a tick
 * whenever the saved due time has passed. Capacities are not loaded but worked out from the
 * player's level and the floors, so refresh has to run before they are relied on. The free
 * functions look the handler up and fall back to harmless results when none exists.
 */
#include "floors/supplies.h"

#include "engine/frames.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "floors/economy.h"
#include "floors/floor_kind.h"
#include "floors/floor_queries.h"
#include "floors/slots/items.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/statistics.h"
#include "foundation/tables/rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"
#include "officers/staff.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr std::string_view supply_file = "supply.dat";
constexpr double tick_seconds = 10;
constexpr double capacity_per_floor = 500;
/// However long the player stays away, this share of each resource is left.
constexpr double share_kept_in_absence = 1.0 / 3;
constexpr double nearly_full = 0.9;

// Calls the test with each resource's factor; the last argument is the projection that turns a
// resource into its factor.
bool all_factors(bool (*test)(double)) { return std::ranges::all_of(every<SupplyResource>, test, supply_get_factor); }

} // namespace

BunkerSupplyHandler::BunkerSupplyHandler() {
    load();
    // Needs the loaded amounts, because the catch-up subtracts from them. With no saved due time,
    // now is used and nothing is consumed.
    schedule(supply_calculate_consume(io_time(Section::storage, "next_supply", now())));
    refresh();
    second.start();
    save();
}

double BunkerSupplyHandler::factor(SupplyResource resource) const {
    // The capacity test also avoids a division by zero, as a locked resource has capacity 0.
    return capacities[resource] > 0 ? std::min(1.0, amounts[resource] / capacities[resource]) : 1;
}

void BunkerSupplyHandler::add(SupplyResource resource, double amount) {
    refresh();
    // What does not fit is lost: 480 plus 50 at a capacity of 500 gives 500.
    amounts[resource] = std::min(amounts[resource] + amount, capacities[resource]);
}

void BunkerSupplyHandler::refresh() {
    for (const SupplyResource resource : every<SupplyResource>) capacities[resource] = supply_get_storage_max(resource);
}

void BunkerSupplyHandler::write_save_files() {
    ValueMap file{{"storage_time", storage_time.days}};
    for (const SupplyResource resource : every<SupplyResource>) {
        file[text_of(resource)] = amounts[resource];
        file[string_append("max_", resource)] = capacities[resource];
        // Any save may be the last of this visit, and so the base of the next catch-up.
        file[string_append("old_", resource)] = amounts[resource];
    }
    platform().saves.write(supply_file, std::move(file));
}

void BunkerSupplyHandler::load() {
    const ValueMap file = platform().saves.read(supply_file).value_or(ValueMap{});
    storage_time = read_time(file, "storage_time", now());
    for (const SupplyResource resource : every<SupplyResource>) {
        // A negative saved amount is raised to 0. The capacity is not applied here.
        amounts[resource] = std::max(0.0, read_number(file, spelling(resource)));
    }
}

DateTime BunkerSupplyHandler::supply_calculate_consume(DateTime due) {
    if (now() < due) return due;
    // For a due time 25 seconds ago this consumes two ticks and sets the next one 5 seconds ahead,
    // so the ten-second rhythm of the old due time is kept.
    const double late = std::floor(seconds_between(due, now()));
    supply_consume(std::floor(late / tick_seconds), share_kept_in_absence);
    return now().plus_seconds(tick_seconds - std::fmod(late, tick_seconds));
}

void BunkerSupplyHandler::supply_consume(double ticks, double share_kept) {
    const int officers = supply_officers();
    for (const SupplyResource resource : every<SupplyResource>) {
        double& amount = amounts[resource];
        // With 300 in stock, ten officers at 0.1 and 1000 ticks, the need is 1000; a kept share of
        // one third leaves 100, and a share of 0 leaves nothing. The result never drops below the
        // share, so amounts stay at or above zero.
        amount = std::max(amount * share_kept, amount - supply_get_decrease_factor(resource) * officers * ticks);
    }
}

void BunkerSupplyHandler::tick() {
    // Set again before the early return below, or the checks would end after the first one that
    // finds nothing due.
    second.start(frames(1));
    for (const SupplyResource resource : every<SupplyResource>) supply_fill_storage(resource);
    if (next_supply >= now()) return;
    // One tick is consumed however late the call is, and the next is counted from now instead of
    // from the old due time.
    supply_consume(1);
    refresh();
    schedule(now().plus_seconds(tick_seconds));
}

/// A resource starts full when it is unlocked.
void BunkerSupplyHandler::supply_fill_storage(SupplyResource resource) {
    const std::string due = string_append("fill_", resource);
    const std::string done = string_append("filled_", resource);
    // The request flag is set when the floor is unlocked; the done flag stays set, so a resource
    // gets its free filling once.
    if (io_flag(Section::user, done) || !io_flag(Section::user, due)) return;
    refresh();
    // The request stays set while there is no capacity, so the next tick tries again.
    if (capacities[resource] <= 0) return;
    amounts[resource] = capacities[resource];
    io_set(Section::user, done, 1);
    io_set(Section::user, due, 0);
}

void BunkerSupplyHandler::schedule(DateTime due) {
    next_supply = due;
    // Saved along with the member because the next handler's catch-up starts from this value.
    io_set(Section::storage, "next_supply", due);
}

double supply_get_factor(SupplyResource resource) {
    const auto* handler = first<BunkerSupplyHandler>();
    return handler ? handler->factor(resource) : 1;
}

bool supply_can_produce() {
    return all_factors([](double factor) { return factor > 0; });
}

void supply_refresh() {
    if (auto* handler = first<BunkerSupplyHandler>()) handler->refresh();
}

void supply_add(std::string_view item) {
    auto* handler = first<BunkerSupplyHandler>();
    const std::optional<SupplyResource> resource = supply_resource_of(item);
    if (!item_row(item)) _log("supply_add: couldn't find item with given name in the balancing data! ", item);
    if (!handler) _log("supply_add: there is no exisiting supply handler!");
    // An item without a resource, such as a unit, ends here. Past this point the item's row
    // exists, since the resource was read from it.
    if (!handler || !resource) return;
    handler->add(*resource, item_row(item)->amount);
    // Tested after the add so that this item counts. Locked resources have factor 1 and do not
    // stand in the way.
    if (all_factors([](double factor) { return factor >= nearly_full; })) achievement_add(AchievementType::supply_max);
    statusbar_wobble(*resource);
    stats_add(item);
    achievement_add(AchievementType::produce_products);
}

bool supply_is_category_unlocked(SupplyResource resource) {
    // A floor without a known level counts as locked.
    const std::optional<int> level = level_get_level_available(floor_of(resource));
    return level && *level <= player_level();
}

double supply_get_storage_max(SupplyResource resource) {
    if (level_get_level_available(floor_of(resource)) > player_level()) return 0;
    // An unlocked resource has room for 500 even before its first floor is built; three floors
    // give 1500.
    return capacity_per_floor * std::max(1, level_get_count(floor_of(resource)));
}

double supply_get_decrease_factor(SupplyResource resource) {
    // Listed in the order of the SupplyResource values. Five officers at 0.1 use 0.5 per tick.
    constexpr EnumMap<SupplyResource, double> per_officer{0.1, 0.06, 0.08, 0.04};
    return supply_is_category_unlocked(resource) ? per_officer[resource] : 0;
}

std::optional<SupplyResource> supply_resource_of(std::string_view item) {
    const ProductionRow* row = item_row(item);
    return row && row->prod_floor ? resource_of(*row->prod_floor) : std::nullopt;
}

int supply_get_item_amount(std::string_view item) {
    const ProductionRow* row = item_row(item);
    return row ? round_to_int(row->amount) : 0;
}

double supply_get_increase_factor(std::string_view item) {
    const std::optional<SupplyResource> resource = supply_resource_of(item);
    const double capacity = resource ? supply_get_storage_max(*resource) : 0;
    // An item of 50 at a capacity of 500 gives 0.1. Without a resource or capacity the result is
    // 0, which also avoids dividing by zero.
    return capacity > 0 ? supply_get_item_amount(item) / capacity : 0;
}

} // namespace garrison
