#pragma once

#include "foundation/tables/rows.h"
#include "progression/reward.h"

#include <vector>

namespace garrison {

// The achievements' counters and claims, kept in the save store. A tier is reached when its counter is at its goal,
// and solved once its reward has been claimed.

/// Gives every type of the table a counter at 0 and no claims.
void achievement_init();
bool achievement_exists(AchievementType type);
/// The types that have a counter.
std::vector<AchievementType> achievement_get_entries();
/// The type's tiers, lowest first.
std::vector<const AchievementRow*> achievement_get_balancing_entries(AchievementType type);

double achievement_get_amount(AchievementType type);
/// What `achievement_add`, `achievement_reset` and `achievement_is_any_solved` come down to.
void achievement_count(AchievementType type, double amount);
void achievement_set_back(AchievementType type, bool complete);
bool achievement_any_claimable();

bool achievement_is_solved(AchievementType type, int tier);
void achievement_solve(AchievementType type, int tier);
bool achievement_is_reached(const AchievementRow& tier);
bool achievement_is_claimable(const AchievementRow& tier);

/// For each type its lowest unclaimed tier, else its last: the claimable first, then the open, then the finished.
std::vector<const AchievementRow*> achievement_current_tiers();
Reward achievement_reward(const AchievementRow& tier);
/// Pays a claimable tier. False, and nothing happens, for any other.
bool achievement_claim(const AchievementRow& tier);

} // namespace garrison
