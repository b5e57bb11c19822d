#include "dialogs/jobs/job_dialog.h"

#include "bunker/dialog_parts/bunker_ui_fade.h"
#include "bunker/dialog_parts/floor_headers.h"
#include "dialogs/jobs/job_row.h"
#include "foundation/globals.h"

#include <map>

namespace garrison {

void JobDialog::refresh() {
    std::map<int, double> old_values;
    for (const JobRow& row : all<JobRow>()) old_values[row.offer.slot] = row.shown_time();
    IntBunkerLevel::refresh();
    for (JobRow& row : all<JobRow>()) row.ease_time_from(old_values[row.offer.slot]);
}

void JobDialog::on_step() {
    if (list) list->drag_enabled = !globals().tutorial && !exists<BunkerUiFade>();
}

void JobDialog::add_floor_header(std::string title) { add_header<BunkerUiLivingHeader>(std::move(title)); }

} // namespace garrison
