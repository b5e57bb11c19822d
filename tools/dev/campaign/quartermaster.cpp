/*
 * Turns finished work into stock and coins, and the coins into investments and new jobs.
 * Investments are wishes, built afresh from the state of the game, each with its price and the
 * function that buys it. What invest() cannot pay for yet stays behind as savings, which
 * start_production() keeps out of reach of the unit jobs, so invest() has to run first. Purchases
 * end in book(), which tells the journal and uses up the player's taps.
 */
#include "dev/campaign/quartermaster.h"

#include "campaign/battle/booster_inventory.h"
#include "dev/campaign/rewards.h"
#include "dev/campaign/session.h"
#include "dev/campaign/strategy.h"
#include "dialogs/add_floor/build_offers.h"
#include "dialogs/education/education_actions.h"
#include "dialogs/frame/payment.h"
#include "dialogs/jobs/job_actions.h"
#include "dialogs/jobs/job_offer.h"
#include "dialogs/storage/storage_actions.h"
#include "engine/world.h"
#include "floors/bunker_level.h"
#include "floors/buttons/btn_level_rent.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "floors/storage.h"
#include "floors/supplies.h"
#include "progression/achievements/achievements.h"

#include <algorithm>
#include <utility>

namespace garrison {
namespace {

constexpr int taps_to_buy = 3;
constexpr double saved_share = 0.5;
/// Below these shares a resource is refilled during a visit, and at its end.
constexpr double low_supply = 0.5;
constexpr double full_supply = 0.95;
constexpr int plenty_of_premium = 33;
constexpr BoosterId favourite_booster = booster_of(BoosterKind::spawn, 2);

/// Stored or in the making.
int units_owned(UnitName unit) {
    // A slot that is not idle counts as one more: 3 in storage and one in the making give 4. The
    // grade of the unit is also the number of its slot.
    int count = level_get_storage_count_sub(unit);
    for (const BunkerLevel& floor : all<BunkerLevel>()) {
        if (floor.building_identifier == floor_of(type_of(unit)))
            count += floor.slot(grade_of(unit)).state != SlotState::idle;
    }
    return count;
}

bool can_start(const BunkerLevel& floor, const JobOffer& offer) {
    return floor.slot(offer.slot).state == SlotState::idle && slot_is_staffed(floor, offer.slot);
}

// Only production floors depend on room in storage; the work of other floors is collected even
// when it is full.
bool has_room_for_harvest(const BunkerLevel& floor) {
    return floor.kind().work != Work::production || level_get_storage_total() < level_get_storage_max();
}

} // namespace

void Quartermaster::collect() {
    for (BunkerLevel& floor : all<BunkerLevel>()) {
        for (int slot = 1; slot <= floor.kind().slots; ++slot) {
            // Room is checked again for each slot, because the harvest before may have taken the
            // last of it.
            if (has_room_for_harvest(floor) && collect_job(floor, slot)) session.spend_taps(1);
        }
    }
    for (BtnLevelRent& rent : all<BtnLevelRent>()) {
        // The coins tell whether the click brought anything; a button without rent to pay costs no
        // tap.
        const int before = player_coins();
        rent.click();
        if (player_coins() > before) session.spend_taps(1);
    }
    sell_surplus();
}

void Quartermaster::sell_surplus() {
    // Read once before the loop, so a full storage gives up the surplus of every unit, not just
    // enough to get below the limit.
    const bool full = level_get_storage_total() >= level_get_storage_max();
    for (const UnitName unit : every<UnitName>) {
        // Rockets never count as outdated, and are sold only when storage is full.
        const bool outdated = !strategy.is_current(unit) && type_of(unit) != UnitType::rocket;
        // May be negative, as with 2 stored and 5 wanted; taps are spent only if something was
        // sold.
        const int surplus = level_get_storage_count_sub(unit) - strategy.stock_wanted(unit);
        if ((full || outdated) && sell_units(unit, surplus) > 0) session.spend_taps(taps_to_buy);
    }
}

void Quartermaster::invest() {
    const int income = static_cast<int>(achievement_get_amount(AchievementType::earn_money));
    // Only income since the last call counts: with 1000 earned in total and 600 already seen, 200
    // of the new 400 are saved.
    savings += static_cast<int>(saved_share * (income - std::exchange(income_seen, income)));
    for (std::vector<Wish> list = wishes(); !list.empty(); list = wishes()) {
        // Among equals the first in the list wins, so storage goes before floors and floors before
        // jobs.
        const Wish& wish = *std::ranges::min_element(list, {}, &Wish::since_level);
        if (!can_afford(wish.price) || !wish.buy()) {
            // The first wish that fails ends the round, so that cheaper ones do not eat up its
            // coins. A vital wish reserves its full price at once; any other keeps what is saved,
            // up to its price. With 500 saved and a price of 800, that is 800 or 500.
            savings = wish.since_level == 0 ? wish.price.amount : std::min(savings, wish.price.amount);
            return;
        }
        savings = std::max(0, savings - wish.price.amount);
        book(wish.expense, wish.price);
    }
    savings = 0;
}

std::vector<Quartermaster::Wish> Quartermaster::wishes() const {
    std::vector<Wish> list;
    BunkerLevel* storage = level_find(BuildingIdentifier::storage);
    const std::optional<Price> price = storage_upgrade_price(*storage);
    const int needed = strategy.storage_needed();
    // A third more than needed is the aim. If 30 are needed, a storage below 30 is vital, one from
    // 30 to 39 is a wish of the current level, and from 40 on there is none.
    if (price && level_get_storage_max() < needed + needed / 3) {
        const int since = level_get_storage_max() < needed ? 0 : player_level();
        list.push_back({since, Expense::storage, *price, [storage] { return upgrade_storage(*storage); }});
    }
    add_floor_wishes(list);
    add_job_wishes(list);
    return list;
}

void Quartermaster::add_floor_wishes(std::vector<Wish>& list) const {
    for (const FloorCategory category : buildable_categories) {
        for (const BuildOffer& offer : build_offers(category)) {
            if (!offer.available()) continue;
            const bool vital =
                offer.copy.amount == 1 && (category == FloorCategory::production || category == FloorCategory::supply);
            // The offer is captured by value, because the wish outlives the list it came from.
            list.push_back({vital ? 0 : offer.copy.building_level_available, Expense::floors, offer.copy.price,
                            [offer] { return build_floor(offer); }});
        }
    }
}

void Quartermaster::add_job_wishes(std::vector<Wish>& list) const {
    for (BunkerLevel& floor : all<BunkerLevel>()) {
        const bool research = floor.kind().work == Work::research;
        if (!research && floor.kind().work != Work::espionage) continue;
        for (const JobOffer& offer : job_offers(floor)) {
            if (!can_start(floor, offer) || !strategy.wants_job(floor, offer)) continue;
            // Research ranks by the level that made it available, so old research goes before new.
            // Saboteurs rank at the player's current level.
            list.push_back({research ? offer.level_available : player_level(),
                            research ? Expense::research : Expense::saboteurs, offer.price,
                            [&floor, offer] { return start_job(floor, offer); }});
        }
    }
}

void Quartermaster::start_production() {
    std::vector<std::pair<BunkerLevel*, JobOffer>> jobs;
    for (BunkerLevel& floor : all<BunkerLevel>()) {
        if (floor.kind().work != Work::production && floor.kind().work != Work::supply) continue;
        for (JobOffer& offer : job_offers(floor)) {
            if (can_start(floor, offer) && strategy.wants_job(floor, offer))
                jobs.emplace_back(&floor, std::move(offer));
        }
    }
    // Supplies come first, then always the unit of which the least share is there.
    EnumMap<UnitName, int> wanted;
    for (const UnitName unit : every<UnitName>) wanted[unit] = strategy.stock_wanted(unit);
    // The share is worked out anew in each round, so jobs just started count. With 2 owned and 3
    // wanted it is 2 / 4 = 0.5; the added 1 avoids a division by zero. Names that are no units get
    // -1, below any share.
    const auto share_in_stock = [&wanted](const auto& job) {
        const std::optional<UnitName> unit = parse<UnitName>(job.second.name);
        return unit ? units_owned(*unit) / (1.0 + wanted[*unit]) : -1;
    };
    factory_waits = false;
    while (!jobs.empty()) {
        const auto next = std::ranges::min_element(jobs, {}, share_in_stock);
        // Copied out, since the erase below invalidates the iterator.
        const auto [floor, offer] = *next;
        jobs.erase(next);
        if (!is_due(*floor, offer)) continue;
        const bool supply = floor->kind().work == Work::supply;
        // Units must leave the savings untouched: at a price of 50 with 200 saved, 250 coins are
        // needed. Supplies may draw on them. A job that is too dear does not stop the loop, so a
        // cheaper one can still start.
        if (!coins_check(offer.price.amount + (supply ? 0 : savings))) {
            factory_waits = true;
        } else if (start_job(*floor, offer)) {
            book(supply ? Expense::supplies : Expense::units, offer.price);
        }
    }
}

bool Quartermaster::is_due(const BunkerLevel& floor, const JobOffer& offer) const {
    const bool asked = quest_asks(QuestCommand::produce, offer.name);
    if (const std::optional<SupplyResource> resource = resource_of(floor.building_identifier)) {
        const double enough = session.closing() ? full_supply : low_supply;
        return asked || supply_get_factor(*resource) < enough;
    }
    const UnitName unit = *parse<UnitName>(offer.name);
    // With the world free, units are made for their experience.
    const bool needed = asked || !strategy.has_mission() || units_owned(unit) < strategy.stock_wanted(unit);
    // Even a unit that a quest asks for waits until the supplies allow production.
    return needed && supply_can_produce();
}

void Quartermaster::spend_premium() {
    if (!strategy.options.uses(Aid::premium)) return;
    // As long as an academy can take a teacher, no booster is bought, even if the teacher is still
    // too dear.
    if (BunkerLevel* academy = first<BunkerLevel>(can_hire_teacher)) {
        if (academy->build_finished && can_afford(teacher_price) && hire_teacher(*academy, teacher_candidates.front()))
            book(Expense::teachers, teacher_price);
    } else if (strategy.options.uses(Aid::boosters) && strategy.has_mission() && !strategy.booster_to_use() &&
               premium_check(plenty_of_premium) && booster_buy(favourite_booster)) {
        book(Expense::boosters, {booster_terms(favourite_booster)->price, Currency::premium});
    }
}

void Quartermaster::book(Expense expense, Price price) {
    journal.note_expense(expense, price);
    session.spend_taps(taps_to_buy);
}

} // namespace garrison
