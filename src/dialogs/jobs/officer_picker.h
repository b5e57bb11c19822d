#pragma once

#include "foundation/buttons/button.h"
#include "foundation/motion/pulse.h"

namespace garrison {

class BunkerOfficer;
class JobRow;

/// One officer's place in a work slot. While it is empty, a tap opens or closes the list of candidates for it.
/// Otherwise a tap leads to the officer's home.
class BtnOfficerSelect : public Btn {
public:
    BtnOfficerSelect(Vec2 position, JobRow& row, int place);

    /// Null while the place is empty.
    BunkerOfficer* my_officer() const;
    /// Seats a candidate here and closes the list.
    void pick(BunkerOfficer& officer);

    const Ref<JobRow> row;
    const int my_slot_number; ///< The place on the floor.

protected:
    /// Makes one card of the list, as a child of `veil`.
    virtual void add_candidate(Actor& veil, Vec2 centre, BunkerOfficer& officer, bool is_first);

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void on_step() override { icon_scale.step(); }
    void draw_button(Canvas& canvas) const override;

    bool has_candidates() const;
    void open_list();
    void close_list();

    /// The veil behind the open list. The candidates end with it.
    Ref<Actor> fade;
    Pulse icon_scale{.from = 1, .to = 1.25, .grow = EasingCurve::back_in_out, .shrink = EasingCurve::back_in_out};
};

/// A place on a unit, rocket or supply row.
class BtnLevelProduceOfficer final : public BtnOfficerSelect {
public:
    using BtnOfficerSelect::BtnOfficerSelect;
};

/// A place on a research row.
class BtnLevelResearchOfficer final : public BtnOfficerSelect {
public:
    using BtnOfficerSelect::BtnOfficerSelect;
};

/// An agent's place.
class BtnOfficerSelectEspionage final : public BtnOfficerSelect {
public:
    using BtnOfficerSelect::BtnOfficerSelect;

private:
    void add_candidate(Actor& veil, Vec2 centre, BunkerOfficer& officer, bool is_first) override;
};

/// A card in the open list. A tap seats its officer.
class BtnOfficerSelectable : public Btn {
public:
    BtnOfficerSelectable(Vec2 position, BtnOfficerSelect& my_caller, BunkerOfficer& officer, bool is_best);

    Rect art_box() const override;

    const Ref<BunkerOfficer> my_officer;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    void draw_training(Canvas& canvas, Vec2 left) const;

    Ref<BtnOfficerSelect> my_caller;
    bool is_best;
};

/// An agent's card. Recruits are all alike, so none is marked as the best.
class BtnOfficerSelectableEspionage final : public BtnOfficerSelectable {
public:
    BtnOfficerSelectableEspionage(Vec2 position, BtnOfficerSelect& my_caller, BunkerOfficer& officer)
        : BtnOfficerSelectable(position, my_caller, officer, false) {}
};

} // namespace garrison
