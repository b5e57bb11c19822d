/*
 * Keeps a job dialog steady while its rows are rebuilt. `refresh` carries the old durations over
 * to the new rows, and `on_step` decides whether the list can be dragged.
 */
#include "dialogs/jobs/job_dialog.h"

#include "bunker/dialog_parts/bunker_ui_fade.h"
#include "bunker/dialog_parts/floor_headers.h"
#include "dialogs/jobs/job_row.h"
#include "foundation/globals.h"

#include <map>

namespace garrison {

namespace {

/// The durations that the rows were built with, by their jobs' names.
std::map<std::string, double> snapshot_row_times() {
    std::map<std::string, double> durations;
    for (const JobRow& row : all<JobRow>()) durations.emplace(row.offer.name, row.duration);
    return durations;
}

} // namespace

void JobDialog::refresh() {
    // This must come before the base refresh, which replaces the rows and their durations.
    const std::map<std::string, double> old_values = snapshot_row_times();
    IntBunkerLevel::refresh();
    for (JobRow& row : all<JobRow>()) {
        // A job that had no row before has no old time to glide from and is left alone.
        if (const auto old = old_values.find(row.offer.name); old != old_values.end()) row.ease_time_from(old->second);
    }
}

void JobDialog::on_step() {
    const bool guided = globals().tutorial && view == BunkerView::production;
    if (list) list->drag_enabled = drags && !guided && !exists<BunkerUiFade>();
}

void JobDialog::add_floor_header(std::string title) { add_header<BunkerUiLivingHeader>(std::move(title)); }

} // namespace garrison
