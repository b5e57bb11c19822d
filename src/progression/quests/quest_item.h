#pragma once

#include "foundation/widgets/row_list.h"
#include "progression/quests/quest.h"

namespace garrison {

/// A quest's row. It unfolds into the story, the goals and, once they are reached, the collect button.
class QuestItem final : public ListRow {
public:
    QuestItem(RowList& list, Quest shown, const Reward& preview, bool opens_itself);

    int quest_level() const { return quest.level; }

private:
    void on_arrived() override;
    void on_folded() override;
    void on_draw(Canvas& canvas) const override;

    Ref<RowList> list;
    Quest quest;
    bool opens_itself;
};

/// Unfolds a quest's row.
class BtnQuestExtend final : public BtnExtend {
public:
    using BtnExtend::BtnExtend;
};

} // namespace garrison
