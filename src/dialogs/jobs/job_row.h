#pragma once

#include "dialogs/frame/btn_level_parent.h"
#include "dialogs/jobs/job_offer.h"
#include "floors/slots/work_slot.h"

namespace garrison {

/// The row of one work slot: its job's name, picture, price and time, its officers' places and its perform button.
/// Subtypes draw what is particular to their kind of job.
class JobRow : public BtnLevelParent {
public:
    /// Three rows of this height, with the gaps between them, fill a dialog.
    static constexpr double plain_height = 350;

    BunkerLevel& floor() const { return *my_level; }
    SlotState state() const;
    /// The seconds left of a running job, otherwise its `duration`.
    double shown_time() const;
    /// Lets a running job's time glide there from another value.
    void ease_time_from(double seconds);
    /// Builds the whole dialog again, which ends this row.
    void refresh_its_dialog() const;

    const JobOffer offer;
    /// The seconds that the job takes with the officers who were seated when the row was built.
    const double duration;

protected:
    /// The `top` that centres the common part in a row of the plain height.
    static constexpr double centred_top = 34.5;

    /// The common part is about 270 high and begins `top` below the row's upper edge.
    JobRow(BunkerLevel& floor, JobOffer offer, double height, double top = 0);

    /// A subtype's constructor calls this. An unavailable row gets no buttons.
    template <class PlaceButton, class PerformButton>
    void create_row_buttons(bool can_perform = true) {
        if (!available()) return;
        for (const int place : places()) attach<PlaceButton>(place_position(place), *this, place);
        if (can_perform) attach<PerformButton>(perform_position(), *this);
    }

    virtual void draw_details(Canvas& canvas) const = 0;

    /// The free line beside the picture, above the price and the time.
    Vec2 detail_line() const;
    static constexpr double line_width = 244;
    /// Writes the offer's level on that line, counted from 1.
    void draw_level(Canvas& canvas) const;

private:
    void on_step() override { time_easing.step(); }
    void draw_content(Canvas& canvas) const final;

    std::vector<int> places() const;
    Vec2 place_position(int place) const;
    Vec2 perform_position() const;
    Vec2 sign_centre() const override;
    /// A dash while nobody works here, since the time depends on who does. An agent's training takes as long
    /// whoever sits in it.
    std::string time_text() const;
    Vec2 in_common_part(Vec2 offset) const { return at(offset + Vec2{0, top}); }

    Ref<BunkerLevel> my_level;
    double top;
    double old_time = 0;
    Tween time_easing;
};

} // namespace garrison
