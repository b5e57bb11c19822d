#pragma once

#include "foundation/modals/sliding_panel.h"
#include "officers/arrivals.h"

namespace garrison {

/// Lists the next officers to arrive and how long each will take.
class BunkerUiNextOfficerOverview final : public SlidingPanel {
public:
    BunkerUiNextOfficerOverview();

private:
    void draw_panel(Canvas& canvas) const override;

    Rect content() const;

    std::vector<Arrival> arrivals;
};

} // namespace garrison
