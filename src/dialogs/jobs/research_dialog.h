#pragma once

#include "dialogs/jobs/job_dialog.h"
#include "dialogs/jobs/job_row.h"
#include "floors/slots/research_factors.h"

namespace garrison {

/// The dialog of a laboratory: the next level of each of its four lines, which keep their rows and slots.
class InitBunkerLevelResearch final : public JobDialog {
public:
    InitBunkerLevelResearch();

private:
    void build_dialog() override;
};

/// A line of research, with bars for the unit as it is and as it will be.
class BtnLevelResearch final : public JobRow {
public:
    BtnLevelResearch(BunkerLevel& floor, const JobOffer& offer);

private:
    void draw_details(Canvas& canvas) const override;
    void draw_gain(Canvas& canvas, UnitProperty property, double line_y) const;
};

} // namespace garrison
