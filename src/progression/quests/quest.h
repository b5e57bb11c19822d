#pragma once

#include "engine/value.h"
#include "foundation/vocabulary/progress.h"
#include "progression/reward.h"

namespace garrison {

/// One goal in the quest table. The rows of one level make a quest, and each repeats the quest's reward.
struct QuestRow {
    int id = 0;
    std::string task_id;
    QuestCommand task_cmd{};
    int level = 0;
    int total = 0;
    Reward reward;
};

std::vector<QuestRow> load_quest_table();

/// A goal that has opened, as the quest file keeps it.
struct QuestGoalState {
    int id = 0;
    int level = 0;
    QuestCommand command{};
    std::string object_id;
    int amount = 0;
    int amount_goal = 0;
    bool active = false;
    bool is_new = true;
    bool solved = false;
    bool collected = false;
    bool showed_new = false;
    bool showed_solved = false;

    static QuestGoalState opened_from(const QuestRow& row);
    /// Empty for a record that is no goal.
    static std::optional<QuestGoalState> from_record(const Value& value);
    ValueMap record() const;
};

/// The goals of one player level.
struct Quest {
    int level = 0;
    std::vector<QuestGoalState> goals{};

    bool is_solved() const { return all(&QuestGoalState::solved); }
    bool is_collected() const { return any(&QuestGoalState::collected); }
    bool is_active() const { return any(&QuestGoalState::active) && !is_collected(); }
    bool is_collectable() const { return is_solved() && !is_collected(); }
    /// Whether it has news that no banner has told yet.
    bool deserves_banner() const;
    std::string title() const;

private:
    bool all(bool QuestGoalState::*flag) const;
    bool any(bool QuestGoalState::*flag) const;
};

/// A green tick, or the white mark of something still to do.
void draw_quest_mark(Canvas& canvas, Vec2 position, bool solved, double scale = 1);

} // namespace garrison
