/*
 * Keeps achievement progress in the save store: a counter for each type and a flag for each
 * claimed tier, while the tables supply goals and rewards. Nothing is cached here, so every
 * question reads the store afresh. Counters must first be made by `achievement_init`; without one,
 * counting, setting back and solving only log a complaint.
 */
#include "progression/achievements/achievements.h"

#include "engine/log.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

constexpr Section section = Section::achievements;

// Saved games hold these keys, so a change in their form would make earlier claims unreadable.
// Tiers count from 1.
std::string claim_key(AchievementType type, int tier) { return string_append("solved_", type, "_", tier); }

bool is_claimed(const AchievementRow& tier) { return achievement_is_solved(tier.type, tier.tier()); }

/// Whether the type has a counter; logs the complaint when it has none.
bool expect_counter(AchievementType type, std::string_view complaint) {
    const bool exists = achievement_exists(type);
    if (!exists) _log(complaint, spelling(type));
    return exists;
}

} // namespace

void achievement_init() {
    std::vector<AchievementType> types;
    for (const AchievementRow& row : tables().achievements) {
        // The table has a row for each tier, so a type turns up repeatedly but is set up once.
        // Running this on a store in use wipes its counters and claims.
        if (std::ranges::find(types, row.type) != types.end()) continue;
        types.push_back(row.type);
        io_set(section, row.type, 0);
        for (int tier = 1; tier <= AchievementRow::tier_count; ++tier) io_set(section, claim_key(row.type, tier), 0);
        io_set(section, string_append("collected_", row.type), 0);
        _log("initialized achievement ", spelling(row.type));
    }
    io_set(section, "initialized", 1);
}

// Tests for presence, not value: a counter at 0 exists.
bool achievement_exists(AchievementType type) { return io_find(section, type) != nullptr; }

std::vector<AchievementType> achievement_get_entries() {
    std::vector<AchievementType> types;
    std::ranges::copy_if(every<AchievementType>, std::back_inserter(types), achievement_exists);
    return types;
}

std::vector<const AchievementRow*> achievement_get_balancing_entries(AchievementType type) {
    if (!expect_counter(type, "achievement_get_balancing_entries: given type doesn't exist! ")) return {};
    return tables().achievements.where(&AchievementRow::type, type);
}

double achievement_get_amount(AchievementType type) { return io_number(section, type); }

void achievement_count(AchievementType type, double amount) {
    // Changes the store without calling `save`, which is left to the caller.
    if (expect_counter(type, "achievement_add: given achievement type doesn't exist!")) io_add(section, type, amount);
}

void achievement_set_back(AchievementType type, bool complete) {
    if (!expect_counter(type, "achievement_reset: given achievement type dosen't exist!")) return;
    double amount = 0;
    for (const AchievementRow* tier : achievement_get_balancing_entries(type)) {
        // A partial reset falls back to the highest claimed goal. With goals of 10, 50 and 200,
        // the first two claimed and a count of 120, the counter becomes 50; a complete one gives
        // 0. Claims stay in either case.
        if (!complete && is_claimed(*tier)) amount = std::max(amount, tier->amount);
    }
    io_set(section, type, amount);
}

bool achievement_any_claimable() { return std::ranges::any_of(tables().achievements, achievement_is_claimable); }

bool achievement_is_solved(AchievementType type, int tier) { return io_flag(section, claim_key(type, tier)); }

// Only marks the tier; it neither checks the goal nor pays. `achievement_claim` does both.
void achievement_solve(AchievementType type, int tier) {
    if (!expect_counter(type, "achievement_solve: given type doesn't exit! ")) return;
    if (tier < 1 || tier > AchievementRow::tier_count)
        return _log("achievement_solve: given index is out of bounds! ", tier);
    io_set(section, claim_key(type, tier), 1);
    _log("achievement_solved: solved achievement! ", spelling(type), "_", tier);
}

bool achievement_is_reached(const AchievementRow& tier) { return achievement_get_amount(tier.type) >= tier.amount; }

bool achievement_is_claimable(const AchievementRow& tier) {
    return achievement_is_reached(tier) && achievement_exists(tier.type) && !is_claimed(tier);
}

std::vector<const AchievementRow*> achievement_current_tiers() {
    std::vector<const AchievementRow*> current;
    for (const AchievementType type : achievement_get_entries()) {
        const std::vector<const AchievementRow*> tiers = achievement_get_balancing_entries(type);
        if (tiers.empty()) continue;
        // The search stops before the last tier, so when all earlier ones are claimed it returns
        // that last one, and the result can always be dereferenced. The check for an empty list
        // above is needed for `end() - 1`.
        current.push_back(*std::find_if(tiers.begin(), tiers.end() - 1,
                                        [](const AchievementRow* tier) { return !is_claimed(*tier); }));
    }
    // The order of these names is the order on screen, as the sort compares group first and id
    // second. A claimable tier with id 7 comes before an open one with id 2.
    enum class Group { claimable, open, finished };
    std::ranges::sort(current, {}, [](const AchievementRow* tier) {
        const Group reached = is_claimed(*tier) ? Group::finished : Group::claimable;
        return std::pair{achievement_is_reached(*tier) ? reached : Group::open, tier->id};
    });
    return current;
}

Reward achievement_reward(const AchievementRow& tier) {
    // Without a booster only premium is paid; with one, coins and the booster.
    if (!tier.reward_booster) return {.premium = tier.reward_premium};
    return {.coins = tier.reward_coins, .booster = tier.reward_booster};
}

bool achievement_claim(const AchievementRow& tier) {
    if (!achievement_is_claimable(tier)) return false;
    // Marked and paid before the one `save`, so that it stores both together. A second call finds
    // the tier claimed and pays nothing.
    achievement_solve(tier.type, tier.tier());
    pay(achievement_reward(tier));
    save();
    return true;
}

} // namespace garrison
