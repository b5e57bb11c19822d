#pragma once

#include "foundation/widgets/list_row.h"
#include "progression/quests/quest.h"

namespace garrison {

/// A quest's story and the preview of its reward.
class QuestExtension final : public RowExtension {
public:
    QuestExtension(int qlevel, const Reward& preview);

private:
    void draw_content(Canvas& canvas) const override;

    std::string description;
    Reward preview;
};

/// One goal of a quest with its progress bar.
class QuestGoal final : public RowExtension {
public:
    explicit QuestGoal(QuestGoalState state);

private:
    void draw_content(Canvas& canvas) const override;

    QuestGoalState goal;
    std::string description;
};

} // namespace garrison
