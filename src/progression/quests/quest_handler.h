#pragma once

#include "engine/actor.h"
#include "foundation/saves/io.h"
#include "progression/quests/quest.h"

namespace garrison {

/// Keeps the quest table and the player's progress in it for the whole run.
class QuestHandler final : public Actor, public SaveParticipant {
public:
    QuestHandler();

    /// Opens the goals up to the player's level. Each counts only what happens from then on.
    void quest_open_available();
    void quest_add_amount(QuestCommand command, std::string_view object_id, int amount);
    /// Marks the goals that are reached, and queues a banner for each quest that this solves.
    void quest_check_all();
    /// Shows the banner of the next queued quest.
    void quest_show_info();

    /// By level.
    const std::map<int, Quest>& open_quests() const { return quests; }
    /// Whether the active quest, which is the lowest one not yet collected, is solved.
    bool quest_can_be_collected() const;
    /// The one part of a quest's reward that is shown beforehand.
    Reward quest_get_reward(int level) const;
    /// Pays a solved quest and returns what it paid; nothing when it is unsolved or has been collected.
    std::optional<Reward> quest_collect(int level);

private:
    void write_save_files() override;
    void load_goals();
    void add_goal(const QuestGoalState& goal);
    bool is_open(int goal_id) const;
    void quest_find_active();
    static void announce(Quest& quest);
    void mark_unsaved();

    std::vector<QuestRow> bal_quests = load_quest_table();
    std::map<int, Quest> quests;
    bool saved = true;
};

} // namespace garrison
