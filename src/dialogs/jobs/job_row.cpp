/*
 * Lays out and draws what all job rows have in common: title, picture, price, time and the
 * positions of places and button. The state is read from the floor each time, whereas the offer
 * and the duration are fixed at construction, so changes to them need a new row. After a rebuild,
 * `ease_time_from` makes a running time glide from the old row's duration to the time that
 * remains.
 */
#include "dialogs/jobs/job_row.h"

#include "dialogs/frame/row_drawing.h"
#include "dialogs/jobs/job_actions.h"
#include "floors/bunker_level.h"
#include "floors/slots/slots.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/text/durations.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr Vec2 name_left{row_margin, 44};
constexpr double name_width = 430;
constexpr Vec2 picture_centre{row_margin + 85, 165};
constexpr double picture_size = 170;
constexpr Vec2 detail_left{218, 108};
constexpr Vec2 price_left{218, 165};
constexpr Vec2 time_left{218, 222};
constexpr Vec2 places_centre{582, 106};
constexpr double place_spacing = 116;
constexpr Vec2 perform_centre{582, 212};

constexpr double time_swell = 0.25;

/// How long a running time takes to glide. An agent's does not.
int easing_frames(Work work) {
    if (work == Work::espionage) return 0;
    return frames(work == Work::production ? 0.9 : 0.95);
}

} // namespace

// The parameter hides the member and has been moved from, hence `this->offer` throughout.
JobRow::JobRow(BunkerLevel& floor, JobOffer offer, double height, double top)
    : BtnLevelParent(height, floor.building_category()), offer(std::move(offer)),
      duration(job_duration(floor, this->offer)), my_level(floor), top(top) {
    // A job that is under way can always be finished and collected.
    if (state() == SlotState::idle) {
        if (this->offer.exhausted) mark_exhausted();
        require_level(this->offer.level_available);
    }
}

SlotState JobRow::state() const { return level_get_state(floor(), offer.slot); }

double JobRow::shown_time() const {
    if (state() != SlotState::processing) return duration;
    // Blends from the old duration to the live remaining time. From 600 with 400 left, an easing
    // value of 0.5 shows 500; at 1 only the remaining time counts.
    return std::round(std::lerp(old_time, level_get_time_remaining(floor(), offer.slot), time_easing.eased()));
}

std::string JobRow::time_text() const {
    if (state() == SlotState::ready) return lang("ui_ready");
    // The duration depends on the officers, so an idle slot without any shows a dash. Training is
    // exempt because its time is fixed.
    const bool unknown =
        state() == SlotState::idle && floor().kind().work != Work::espionage && !slot_is_staffed(floor(), offer.slot);
    return unknown ? "-" : time_(shown_time());
}

void JobRow::ease_time_from(double seconds) {
    if (state() != SlotState::processing) return;
    old_time = seconds;
    time_easing = {.length = easing_frames(floor().kind().work), .curve = EasingCurve::sine_in_out};
}

void JobRow::refresh_its_dialog() const { refresh_dialog(floor().kind().view); }

Vec2 JobRow::detail_line() const { return in_common_part(detail_left); }

void JobRow::draw_level(Canvas& canvas) const {
    // Levels are stored from 0 and shown from 1.
    draw_row_note(canvas, string_append(lang("ui_level"), " ", offer.level + 1), detail_line(), line_width);
}

void JobRow::draw_content(Canvas& canvas) const {
    draw_row_title(canvas, lang(offer.name), in_common_part(name_left), name_width);
    draw_item_box(canvas, offer.name, Rect::centred(in_common_part(picture_centre), picture_size, picture_size));
    draw_row_price(canvas, offer.price, in_common_part(price_left), line_width);
    draw_row_time(canvas, time_text(), in_common_part(time_left), line_width,
                  1 + time_swell * (1 - time_easing.eased()));
    draw_details(canvas);
}

Vec2 JobRow::sign_centre() const { return in_common_part({perform_centre.x, picture_centre.y}); }

std::vector<int> JobRow::places() const { return slot_places(floor(), offer.slot); }

Vec2 JobRow::place_position(int place) const {
    // Dividing by 2.0 keeps the half. Places 3 and 4 have their middle at 3.5 and land 58 to
    // either side of the centre; a single place lands on it. The slot must have at least one
    // place, as `front` and `back` need an element.
    const double middle = (places().front() + places().back()) / 2.0;
    return in_common_part(places_centre + Vec2{(place - middle) * place_spacing, 0});
}

Vec2 JobRow::perform_position() const { return in_common_part(perform_centre); }

} // namespace garrison
