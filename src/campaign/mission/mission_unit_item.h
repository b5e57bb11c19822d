#pragma once

#include "campaign/mission/mission_plan.h"
#include "foundation/buttons/button.h"
#include "foundation/widgets/list_row.h"

#include <string>

namespace garrison {

class MissionUnitItem;

/// One of the two buttons that change a row's choice.
class BtnMissionStep final : public Btn {
public:
    BtnMissionStep(Vec2 position, MissionUnitItem& row, StepDirection direction, int glyph);

    Rect art_box() const override;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    Ref<MissionUnitItem> row;
    StepDirection direction;
};

/// A row of the mission preparation: a picture, and a choice between two buttons.
class MissionUnitItem : public ListRow {
public:
    static constexpr double row_height = 200;

    virtual bool can_step(StepDirection direction) const = 0;
    virtual void step(StepDirection direction) = 0;

    Ref<BtnMissionStep> btn_left;
    Ref<BtnMissionStep> btn_right;

protected:
    struct Content {
        std::string title;
        std::string caption;
        std::string value;
        std::optional<UnitName> picture;
    };

    /// The glyphs are frames of `sprite::btn_small`.
    MissionUnitItem(int left_glyph, int right_glyph);

    void draw_content(Canvas& canvas, const Content& content) const;
};

/// Chooses how many units of one grade are taken along.
class MissionTroopItem final : public MissionUnitItem {
public:
    MissionTroopItem(MissionPlan& plan, UnitName name);

    bool can_step(StepDirection direction) const override { return plan.can_step(name, direction); }
    void step(StepDirection direction) override;

    const UnitName name;

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const override;
    void draw_estimate(Canvas& canvas) const;

    MissionPlan& plan;
    bool enabled;
    double win_factor = 0;
    double shown_factor = 0; ///< Glides after `win_factor`.
    /// Keeps a double tap from counting twice.
    Alarm lock{this};
};

/// Chooses the rocket of one tower.
class MissionRocketItem final : public MissionUnitItem {
public:
    MissionRocketItem(MissionPlan& plan, TowerSlot tower);

    bool can_step(StepDirection direction) const override { return plan.can_step(tower, direction); }
    void step(StepDirection direction) override { plan.step(tower, direction); }

    const TowerSlot tower;

private:
    void on_draw(Canvas& canvas) const override;

    MissionPlan& plan;
};

} // namespace garrison
