#pragma once

#include "dialogs/jobs/job_dialog.h"
#include "dialogs/jobs/job_row.h"

namespace garrison {

/// The dialog of a factory: one row for each grade of its unit.
class InitBunkerLevelProduction final : public JobDialog {
public:
    InitBunkerLevelProduction() : JobDialog(BunkerView::production) {}

private:
    void build_dialog() override;
};

/// A tank, fighter or ship, compared with the alien of its grade.
class BtnLevelProduceObjectUnit final : public JobRow {
public:
    BtnLevelProduceObjectUnit(BunkerLevel& floor, const JobOffer& offer);

private:
    void draw_details(Canvas& canvas) const override;
};

/// A rocket, which has no alien counterpart.
class BtnLevelProduceObjectRocket final : public JobRow {
public:
    BtnLevelProduceObjectRocket(BunkerLevel& floor, const JobOffer& offer);

private:
    void draw_details(Canvas& canvas) const override { draw_level(canvas); }
};

} // namespace garrison
