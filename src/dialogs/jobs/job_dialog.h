#pragma once

#include "dialogs/frame/int_bunker_level.h"
#include "dialogs/jobs/job_offer.h"

namespace garrison {

/// The dialog of a floor whose work slots do jobs: floor arrows, and a JobRow for each of its offers.
class JobDialog : public IntBunkerLevel {
public:
    /// The times of running jobs glide from the durations that the old rows had.
    void refresh() override;

protected:
    using IntBunkerLevel::IntBunkerLevel;

    /// Whether the player may drag the rows when they do not fit.
    bool drags = true;

    /// `gap` lies between the rows, which stand in `window`.
    template <class Row>
    void add_job_rows(std::string title, double gap, Rect window = content_area()) {
        add_floor_header(std::move(title));
        add_list(window, gap);
        for (const JobOffer& offer : job_offers(floor())) add_row<Row>(floor(), offer);
    }

private:
    void on_step() override;
    void add_floor_header(std::string title);
};

} // namespace garrison
