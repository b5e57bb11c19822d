/*
 * Keeps the open goals grouped by level, moves them on as the game reports events, and pays their
 * rewards. Goals are loaded first and then completed from the table. Progress leads to a check,
 * which queues newly solved quests in the globals, and `quest_show_info` takes them out one at a
 * time. Changes that must last go through `mark_unsaved`.
 */
#include "progression/quests/quest_handler.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "floors/economy.h"
#include "foundation/globals.h"
#include "foundation/ports/progress_port.h"
#include "foundation/text/strings.h"
#include "progression/quests/quest_info_item.h"

namespace garrison {
namespace {

constexpr std::string_view filename = "quests.dat";

} // namespace

QuestHandler::QuestHandler() {
    persistent = true;
    load_goals();
    // Must follow the loading, since only goals that are not yet known are opened. The other way
    // round, stored progress would meet a fresh copy of the same goal.
    quest_open_available();
}

void QuestHandler::load_goals() {
    for (const auto& [key, record] : platform().saves.read(filename).value_or(ValueMap{})) {
        if (const auto goal = QuestGoalState::from_record(record)) add_goal(*goal);
    }
}

// Creates the level's quest when its first goal arrives and keeps the goals sorted by id, whatever
// order they come in.
void QuestHandler::add_goal(const QuestGoalState& goal) {
    std::vector<QuestGoalState>& goals = quests.try_emplace(goal.level, Quest{.level = goal.level}).first->second.goals;
    goals.insert(std::ranges::upper_bound(goals, goal.id, {}, &QuestGoalState::id), goal);
}

bool QuestHandler::is_open(int goal_id) const {
    return std::ranges::any_of(quests, [goal_id](const auto& entry) {
        return std::ranges::count(entry.second.goals, goal_id, &QuestGoalState::id) > 0;
    });
}

// Can be called repeatedly: at level 3 it adds the rows of levels up to 3 that are not open yet
// and leaves the others alone.
void QuestHandler::quest_open_available() {
    const int level = player_level();
    for (const QuestRow& row : bal_quests) {
        if (row.level > level || is_open(row.id)) continue;
        add_goal(QuestGoalState::opened_from(row));
        globals().show_quest_info = true;
        mark_unsaved();
    }
    quest_find_active();
}

void QuestHandler::quest_add_amount(QuestCommand command, std::string_view object_id, int amount) {
    for (auto& [level, quest] : quests) {
        for (QuestGoalState& goal : quest.goals) {
            if (goal.solved || goal.command != command) continue;
            // Winning battles counts for any object id; other commands need the exact one.
            if (goal.object_id != object_id && command != QuestCommand::winbattles) continue;
            // Stays between 0 and the goal: 9 + 5 with a goal of 10 gives 10, and a negative
            // amount cannot go below 0. Solved goals were skipped above, so they cannot fall back.
            goal.amount = std::clamp(goal.amount + amount, 0, goal.amount_goal);
            if (command == QuestCommand::build)
                _log("quest_add_amount: ", spelling(command), " (", object_id, ") ", goal.amount);
            mark_unsaved();
        }
    }
    quest_check_all();
}

void QuestHandler::quest_check_all() {
    for (auto& [level, quest] : quests) {
        // Taken before the flags are renewed, so that a quest is queued only at the check that
        // solves it and not at each later one.
        const bool was_solved = quest.is_solved();
        for (QuestGoalState& goal : quest.goals) goal.solved = goal.amount >= goal.amount_goal;
        if (was_solved || !quest.is_collectable()) continue;
        globals().quest_queue.push_back(level);
        globals().show_quest_info = true;
    }
}

// The map is ordered by level, so the first uncollected quest is the lowest. All others are
// switched off, which leaves at most one quest active.
void QuestHandler::quest_find_active() {
    bool found = false;
    for (auto& [level, quest] : quests) {
        const bool active = !found && !quest.is_collected();
        for (QuestGoalState& goal : quest.goals) goal.active = active;
        found = found || active;
    }
}

void QuestHandler::quest_show_info() {
    std::deque<int>& queue = globals().quest_queue;
    if (!globals().show_quest_info) return;
    if (!queue.empty()) {
        const auto entry = quests.find(queue.front());
        // Removed whether or not a banner follows, so an entry that has nothing to tell cannot
        // block the queue.
        queue.pop_front();
        if (entry != quests.end() && entry->second.deserves_banner()) announce(entry->second);
    }
    globals().show_quest_info = !queue.empty();
}

void QuestHandler::announce(Quest& quest) {
    create<QuestInfoItem>(quest);
    for (QuestGoalState& goal : quest.goals) {
        goal.showed_new = true;
        goal.showed_solved = goal.showed_solved || quest.is_solved();
    }
}

bool QuestHandler::quest_can_be_collected() const {
    return std::ranges::any_of(quests,
                               [](const auto& entry) { return entry.second.is_active() && entry.second.is_solved(); });
}

Reward QuestHandler::quest_get_reward(int level) const {
    // Every row of a level repeats the reward, so the first one will do.
    const auto row = std::ranges::find(bal_quests, level, &QuestRow::level);
    if (row == bal_quests.end()) return {};
    const Reward& reward = row->reward;
    // The order is the priority: a reward of 50 coins and 20 experience is previewed as 50 coins
    // alone.
    if (reward.premium != 0) return {.premium = reward.premium};
    if (reward.coins != 0) return {.coins = reward.coins};
    if (reward.xp != 0) return {.xp = reward.xp};
    return {.booster = reward.booster};
}

std::optional<Reward> QuestHandler::quest_collect(int level) {
    const auto entry = quests.find(level);
    if (entry == quests.end() || !entry->second.is_collectable()) return std::nullopt;

    Reward reward;
    for (QuestGoalState& goal : entry->second.goals) {
        goal.collected = true;
        const auto row = std::ranges::find(bal_quests, goal.id, &QuestRow::id);
        // Assigned, not added up: three goals whose rows each repeat 100 coins pay 100. A goal
        // that is missing from the table changes nothing.
        if (row != bal_quests.end()) reward = row->reward;
    }
    // The collected flags must be set by now, so that the next quest becomes the active one.
    quest_find_active();
    mark_unsaved();
    pay(reward);
    achievement_add(AchievementType::finish_quests);
    return reward;
}

void QuestHandler::mark_unsaved() {
    // The flag has to be cleared before saving, because `write_save_files` returns at once while
    // it is set.
    saved = false;
    save();
}

void QuestHandler::write_save_files() {
    if (saved) return;
    ValueMap file;
    for (const auto& [level, quest] : quests) {
        for (const QuestGoalState& goal : quest.goals) file.emplace(text_of(goal.id), goal.record());
    }
    platform().saves.write(filename, std::move(file));
    saved = true;
}

} // namespace garrison
