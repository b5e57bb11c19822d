#pragma once

#include "floors/slots/work_slot.h"
#include "foundation/buttons/btn_plate.h"
#include "foundation/widgets/list_row.h"

namespace garrison {

class BtnLevelEducationEducate;
class BunkerLevel;
class BunkerOfficer;
struct EducationRow;

/// Starts its course, offers to finish it now or collects it. It is grey while the pupil learns another.
class BtnLevelEducationPerformEducation final : public BtnPlate {
public:
    BtnLevelEducationPerformEducation(Vec2 position, BtnLevelEducationEducate& offer);

private:
    void on_click() override;
    void on_step() override { follow_slot(); }
    void follow_slot();

    Ref<BtnLevelEducationEducate> offer;
};

/// One of a pupil's courses under its row, with the button that starts, finishes or collects it.
class BtnLevelEducationEducate final : public RowExtension {
public:
    /// `row` is the next level of that course for the pupil in the floor's place `pupil_index`.
    BtnLevelEducationEducate(BunkerLevel& floor, int pupil_index, int course, const EducationRow& row);

    const int pupil_index;
    const int course;
    /// Empty when the course is locked or completed.
    Ref<BtnLevelEducationPerformEducation> button;

private:
    friend class BtnLevelEducationPerformEducation;

    int slot() const { return pupil_index + 1; }
    bool officer_is_learning_this() const;
    /// Idle unless the pupil's slot holds this very course.
    SlotState state() const;
    void draw_content(Canvas& canvas) const override;
    void draw_unavailable(Canvas& canvas) const;

    Ref<BunkerLevel> my_level;
    Ref<BunkerOfficer> my_officer;
    const EducationRow& row;
};

} // namespace garrison
