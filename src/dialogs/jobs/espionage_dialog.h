#pragma once

#include "dialogs/jobs/job_dialog.h"
#include "dialogs/jobs/job_row.h"

namespace garrison {

/// The dialog of the spy school: one row for each kind of saboteur that a recruit can become.
class InitBunkerLevelEspionage final : public JobDialog {
public:
    InitBunkerLevelEspionage() : JobDialog(BunkerView::espionage) {}

private:
    void build_dialog() override;
};

/// A kind of saboteur and what it does in a battle.
class BtnLevelEspionage final : public JobRow {
public:
    BtnLevelEspionage(BunkerLevel& floor, const JobOffer& offer);

private:
    void draw_details(Canvas& canvas) const override;
};

} // namespace garrison
