/*
 * Draws one course of a pupil and takes it from start to collection with the button beside it. The
 * offer decides once, on construction, whether the course gets a button. After that both read the
 * state of the pupil's slot afresh, the button on each step and the offer on each draw. The button
 * works through its offer's floor, officer and row, so these must be set before it is attached.
 */
#include "dialogs/education/course_offer.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "dialogs/education/education_actions.h"
#include "dialogs/frame/payment.h"
#include "dialogs/frame/row_drawing.h"
#include "dialogs/frame/slot_label.h"
#include "floors/bunker_level.h"
#include "floors/slots/slots.h"
#include "floors/slots/training.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/tables/rows.h"
#include "foundation/text/durations.h"
#include "foundation/text/lang.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"

namespace garrison {
namespace {

constexpr double offer_height = 120;
// From the offer's centre.
constexpr Vec2 picture_centre{-284, 0};
constexpr double picture_size = 96;
constexpr Vec2 name_line{-220, -26};
constexpr double name_width = 370;
constexpr Vec2 time_line{-220, 24};
constexpr double time_width = 220;
constexpr Vec2 price_line{8, 24};
constexpr double price_width = 150;
constexpr Vec2 button_size{166, 76};
// The button's right edge lies row_margin inside the column's: half the column, less the margin,
// less half the width, 83.
constexpr Vec2 button_centre{column_width / 2 - row_margin - button_size.x / 2, 0};
constexpr double veil_alpha = 0.6;
constexpr double veil_corner = 16;
constexpr double sign_scale = 1.1;

} // namespace

BtnLevelEducationPerformEducation::BtnLevelEducationPerformEducation(Vec2 position, BtnLevelEducationEducate& offer)
    : BtnPlate(position, button_size, {}), offer(offer) {
    follow_slot();
}

void BtnLevelEducationPerformEducation::on_click() {
    BunkerLevel& floor = *offer->my_level;
    // The same state chose the label, so a press does what the button says.
    switch (offer->state()) {
    case SlotState::idle: start_course(floor, offer->pupil_index, offer->course, offer->y); break;
    case SlotState::processing: offer_finish_course(floor, offer->slot()); break;
    case SlotState::ready:
        collect_job(floor, offer->slot());
        // The level on offer was looked up when the rows were built, so a collected course needs
        // them built again.
        refresh_dialog(BunkerView::education);
        break;
    }
}

void BtnLevelEducationPerformEducation::follow_slot() {
    label_for_slot(*this, offer->state(), "btn_educate");
    // A pupil has one slot for all courses. While course 2 runs, the buttons of the others are
    // grey, but that of course 2 stays live to finish or collect it.
    enabled = offer->my_officer && (!offer->my_officer->is_learning || offer->officer_is_learning_this());
}

BtnLevelEducationEducate::BtnLevelEducationEducate(BunkerLevel& floor, int pupil_index, int course,
                                                   const EducationRow& row)
    : RowExtension(offer_height), pupil_index(pupil_index), course(course), my_level(floor),
      my_officer(level_get_officer_at(floor, pupil_index)), row(row) {
    // A locked or completed course leaves `button` empty, which draw_content takes as the sign to
    // veil the offer. The place must hold an officer, as he is dereferenced here.
    if (!course_on_offer(*my_officer, course)) return;
    button = attach<BtnLevelEducationPerformEducation>(position() + button_centre, *this);
}

bool BtnLevelEducationEducate::officer_is_learning_this() const {
    return my_officer && my_officer->learning_id == row.education_id;
}

SlotState BtnLevelEducationEducate::state() const {
    // The slot says only that something runs in it. Without the comparison of ids, each of the
    // pupil's offers would show the progress of the one course being learnt.
    return officer_is_learning_this() ? level_get_state(*my_level, slot()) : SlotState::idle;
}

void BtnLevelEducationEducate::draw_content(Canvas& canvas) const {
    draw_item_box(canvas, row.education_name, Rect::centred(position() + picture_centre, picture_size, picture_size));
    canvas.text(string_append(lang(row.education_name), " (", lang("ui_level"), " ", row.education_level, ")"),
                position() + name_line, font::bunker_big, {.halign = HAlign::left, .max_width = name_width});
    // The time left while this course is being learnt, otherwise its full length.
    const double seconds =
        officer_is_learning_this() ? level_get_time_remaining(*my_level, slot()) : row.education_time;
    draw_row_time(canvas, state() == SlotState::ready ? lang("ui_ready") : time_(seconds), position() + time_line,
                  time_width);
    draw_row_price(canvas, row.price, position() + price_line, price_width);
    if (!button) draw_unavailable(canvas);
    // Drawn after the veil, so that the divider is not dimmed with the rest.
    canvas.sprite(sprite::ui_divider_small, {x, art_box().bottom() - sprite::ui_divider_small.height / 2});
}

void BtnLevelEducationEducate::draw_unavailable(Canvas& canvas) const {
    canvas.rounded_rect(art_box(), veil_corner, black, veil_alpha);
    // Completion is asked first, since a level to wait for means nothing then. Otherwise a row
    // available at level 12 names 12 to a player at level 9.
    const bool completed = my_officer && education_has_reached_max_level(*my_officer, course);
    canvas.text(completed ? lang("ui_available_no_more") : lang("ui_available_at", row.education_level_available),
                position(), font::bunker_small, {.scale = sign_scale, .shadow = 2});
}

} // namespace garrison
