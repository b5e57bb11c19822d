/*
 * Reads the open quests on behalf of the other helpers and collects what is due. The questions
 * about goals share one walk that passes over solved goals, so a quest stops asking as soon as its
 * goal is met.
 */
#include "dev/campaign/rewards.h"

#include "dev/campaign/session.h"
#include "engine/world.h"
#include "foundation/text/conversions.h"
#include "progression/achievements/achievements.h"
#include "progression/quests/quest_handler.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr int taps_to_collect = 5;

QuestHandler& quests() { return *first<QuestHandler>(); }

template <class Visit>
void visit_open_goals(QuestCommand command, const Visit& visit) {
    for (const auto& [level, quest] : quests().open_quests()) {
        for (const QuestGoalState& goal : quest.goals) {
            if (!goal.solved && goal.command == command) visit(std::string_view(goal.object_id));
        }
    }
}

} // namespace

bool quest_asks(QuestCommand command, std::string_view object) {
    bool asked = false;
    visit_open_goals(command, [&](std::string_view goal) { asked = asked || goal == object; });
    return asked;
}

int quest_asks_level(QuestCommand command, UnitName unit) {
    const std::string_view name = spelling(unit);
    int level = 0;
    visit_open_goals(command, [&](std::string_view goal) {
        // The goal is the unit's name, one separating character and the level, hence the + 1. The
        // highest level wins if several quests ask.
        if (goal.starts_with(name)) level = std::max(level, round_to_int(parse_number(goal.substr(name.size() + 1))));
    });
    return level;
}

int quests_collected() {
    return static_cast<int>(
        std::ranges::count_if(quests().open_quests(), [](const auto& entry) { return entry.second.is_collected(); }));
}

// The number of collected quests plus one is the next to try: after three, the fourth. The loop
// ends at the first one that cannot be collected yet.
void collect_rewards(Session& session) {
    while (quests().quest_collect(quests_collected() + 1)) session.spend_taps(taps_to_collect);
    for (const AchievementRow* tier : achievement_current_tiers()) {
        if (achievement_claim(*tier)) session.spend_taps(taps_to_collect);
    }
}

} // namespace garrison
