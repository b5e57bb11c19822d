#pragma once

#include "dialogs/jobs/job_dialog.h"
#include "dialogs/jobs/job_row.h"

namespace garrison {

/// The dialog of a supply floor: three items that refill its resource.
class InitBunkerLevelSupply final : public JobDialog {
public:
    InitBunkerLevelSupply() : JobDialog(BunkerView::supply) {}

private:
    void build_dialog() override;
};

/// A supply item and the amount that it adds.
class BtnLevelSupply final : public JobRow {
public:
    BtnLevelSupply(BunkerLevel& floor, const JobOffer& offer);

private:
    void draw_details(Canvas& canvas) const override;
};

} // namespace garrison
