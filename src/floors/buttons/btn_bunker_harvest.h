#pragma once

#include "floors/buttons/floor_button.h"
#include "floors/slots/slots.h"
#include "floors/slots/work_slot.h"

namespace garrison {

/// Shows a work slot's job on its floor. A tap collects a finished job and offers to finish a running one.
/// The dialogs go through it as well: `click()` collects.
class BtnBunkerHarvest final : public FloorButton {
public:
    BtnBunkerHarvest(BunkerLevel& floor, int slot);

    SlotState production_state() const { return job().state; }

    /// The answer to an offer to finish the job now. A job that has ended meanwhile costs nothing.
    void confirm_finish();

    const int my_number;
    /// The price that the offer named.
    int required_premium = 0;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void on_step() override;
    void draw_button(Canvas& canvas) const override;

    const WorkSlot& job() const;
    void harvest();
    void show_gain(const std::string& product, int experience) const;
};

} // namespace garrison
