#pragma once

#include "foundation/buttons/btn_plate.h"
#include "foundation/widgets/list_row.h"

namespace garrison {

/// The last line of a solved quest, with the button that collects it.
class QuestCollectItem final : public RowExtension {
public:
    explicit QuestCollectItem(int quest_level);

private:
    void draw_content(Canvas& /*canvas*/) const override {}
};

/// Pays a quest, celebrates it, and then has the screen built afresh.
class BtnQuestCollect final : public BtnPlate {
public:
    /// A claim sends a mark to the status bar for each point of experience, up to this many. The benchmark holds a
    /// claim of the largest reward in the quest table within the frame budget; the limit keeps a table with an absurd
    /// reward from flooding the world.
    static constexpr int most_xp_icons = 1200;

    BtnQuestCollect(Vec2 position, int quest_level);

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;

    int quest_level;
    Alarm restart;
};

} // namespace garrison
