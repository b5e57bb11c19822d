#pragma once

#include "foundation/buttons/btn_plate.h"
#include "foundation/motion/pulse.h"
#include "foundation/tables/rows.h"
#include "foundation/widgets/row_list.h"

namespace garrison {

/// The row of one tier of an achievement. Once that is claimed, it makes way for the next tier's.
class Achievement final : public ListRow {
public:
    static constexpr int slide_frames = frames(0.4);

    Achievement(RowList& list, const AchievementRow& tier);

private:
    void claim();
    void show_next_tier();
    void on_draw(Canvas& canvas) const override;
    void draw_tier_stars(Canvas& canvas, Vec2 left_middle) const;
    /// Whether the tier's reward is still to be claimed and so is shown.
    bool shows_reward() const;
    /// Where the description wraps: beside the reward column as far as the bar reaches, elsewhere the row's width.
    Rect description_box(Rect row) const;

    Ref<RowList> list;
    const AchievementRow& tier;
    std::string title;
    std::string description;
    Ref<BtnPlate> btn_collect;
};

/// Claims an achievement's reward. It pulses while there is one to claim.
class BtnAchievementCollect final : public BtnPlate {
public:
    BtnAchievementCollect(Vec2 position, bool claimable, Callback claim);

private:
    bool press_rule(bool family_allows) const override;
    void on_step() override;

    Pulse pulse{
        .from = 1, .to = 1.15, .leg = frames(1.5), .grow = EasingCurve::elastic_in, .shrink = EasingCurve::elastic_out};
};

} // namespace garrison
