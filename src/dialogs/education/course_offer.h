#pragma once

#include "foundation/buttons/btn_plate.h"
#include "foundation/widgets/list_row.h"

namespace garrison {

class BunkerLevel;
class BunkerOfficer;
struct EducationRow;

/// One of a pupil's courses under its row, with the button that starts, finishes or collects it.
class BtnLevelEducationEducate final : public RowExtension {
public:
    /// `row` is the next level of that course for the pupil in the floor's place `pupil_index`.
    BtnLevelEducationEducate(BunkerLevel& floor, int pupil_index, int course, const EducationRow& row);

    const int pupil_index;
    const int course;
    /// Empty when the course is locked or completed.
    Ref<BtnPlate> button;

private:
    enum class Command { start, end, collect };

    Command cmd() const;
    void perform();
    void update_button();
    void on_begin_step() override { update_button(); }
    void draw_content(Canvas& canvas) const override;
    void draw_unavailable(Canvas& canvas) const;

    Ref<BunkerLevel> my_level;
    Ref<BunkerOfficer> my_officer;
    const EducationRow& row;
};

} // namespace garrison
