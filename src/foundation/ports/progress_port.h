#pragma once

#include "foundation/vocabulary/progress.h"

namespace garrison {

void achievement_add(AchievementType type, double amount = 1);
/// Sets the counter back: to 0 when `complete`, else to the highest goal claimed.
void achievement_reset(AchievementType type, bool complete);
/// Whether a reward waits to be claimed.
bool achievement_is_any_solved();
void quest_add_amount(QuestCommand command, std::string_view object_id, int amount = 1);
/// Shows the next waiting quest banner.
void quest_show_info();
bool quest_can_be_collected();
/// Raises the player's level by one and opens what comes with it.
void level_up();
/// Whether the level-up screen has finished showing its rewards.
bool level_up_screen_ready();
/// Asks the player for a review.
void show_rating();

/// Where the game reports what counts towards achievements, quests and the player's level.
class ProgressPort {
public:
    virtual ~ProgressPort() = default;

    virtual void achievement_add(AchievementType /*type*/, double /*amount*/) {}
    virtual void achievement_reset(AchievementType /*type*/, bool /*complete*/) {}
    virtual bool achievement_is_any_solved() const { return false; }
    virtual void quest_add_amount(QuestCommand /*command*/, std::string_view /*object_id*/, int /*amount*/) {}
    virtual void quest_show_info() {}
    virtual bool quest_can_be_collected() const { return false; }
    virtual void level_up() {}
    virtual bool level_up_screen_ready() const { return false; }
    virtual void show_rating() {}
};

} // namespace garrison
