#include "dialogs/education/course_offer.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "dialogs/education/education_actions.h"
#include "dialogs/frame/payment.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/bunker_level.h"
#include "floors/slots/training.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/tables/rows.h"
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
constexpr Vec2 button_centre{column_width / 2 - row_margin - button_size.x / 2, 0};
constexpr double veil_alpha = 0.6;

} // namespace

BtnLevelEducationEducate::BtnLevelEducationEducate(BunkerLevel& floor, int pupil_index, int course,
                                                   const EducationRow& row)
    : RowExtension(offer_height), pupil_index(pupil_index), course(course), my_level(floor),
      my_officer(level_get_officer_at(floor, pupil_index)), row(row) {
    if (!course_on_offer(*my_officer, course)) return;
    button = attach<BtnPlate>(position() + button_centre, button_size, "", PlateColour::green,
                              Callback{this, &BtnLevelEducationEducate::perform});
    update_button();
}

BtnLevelEducationEducate::Command BtnLevelEducationEducate::cmd() const {
    if (!my_officer || my_officer->learning_id != row.education_id) return Command::start;
    return my_level->slot(pupil_index + 1).state == SlotState::ready ? Command::collect : Command::end;
}

void BtnLevelEducationEducate::perform() {
    switch (cmd()) {
    case Command::start: start_course(*my_level, pupil_index, course); break;
    case Command::end: offer_finish_now(*my_level, pupil_index + 1); break;
    case Command::collect:
        collect_job(*my_level, pupil_index + 1);
        refresh_dialog(BunkerView::education);
        break;
    }
}

void BtnLevelEducationEducate::update_button() {
    if (!button) return;
    const Command command = cmd();
    button->content = lang(command == Command::start ? "btn_educate"
                           : command == Command::end ? "btn_end"
                                                     : "btn_collect");
    button->colour = command == Command::end ? PlateColour::gold : PlateColour::green;
    button->enabled = my_officer && (!my_officer->is_learning || command != Command::start);
}

void BtnLevelEducationEducate::draw_content(Canvas& canvas) const {
    draw_item_box(canvas, row.education_name, Rect::centred(position() + picture_centre, picture_size, picture_size));
    canvas.text(string_append(lang(row.education_name), " (", lang("ui_level"), " ", row.education_level, ")"),
                position() + name_line, font::bunker_big, {.halign = HAlign::left, .max_width = name_width});
    const bool running = cmd() != Command::start;
    draw_row_time(canvas, running ? my_level->slot(pupil_index + 1).time_remaining : row.education_time,
                  position() + time_line, time_width);
    draw_row_price(canvas, row.price, position() + price_line, price_width);
    if (!button) draw_unavailable(canvas);
    canvas.sprite(sprite::ui_divider_small, {x, art_box().bottom() - sprite::ui_divider_small.height / 2});
}

void BtnLevelEducationEducate::draw_unavailable(Canvas& canvas) const {
    canvas.rect(art_box(), black, veil_alpha);
    const bool completed = my_officer && education_has_reached_max_level(*my_officer, course);
    canvas.text(completed ? lang("ui_available_no_more") : lang("ui_available_at", row.education_level_available),
                position() + button_centre, font::bunker_small, {.wrap = button_size.x, .shadow = 2});
}

} // namespace garrison
