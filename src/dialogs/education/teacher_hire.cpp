/*
 * Lets the player pick one of the candidates and hire him. The items keep no tick of their own: a
 * tap writes the candidate into the dialog's `chosen`, and each item compares itself with that
 * when drawn, so ticking one unticks the others. Nothing is paid until the ok answer runs hire().
 */
#include "dialogs/education/teacher_hire.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "dialogs/education/education_actions.h"
#include "dialogs/frame/officer_row.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/bunker_level.h"
#include "foundation/buttons/checkbox.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

// From the panel's centre.
constexpr Vec2 question_centre{0, -350};
constexpr Vec2 question_size{640, 170};
constexpr double first_item_y = -160;
// Items are 167 high, so a pitch of 180 leaves gaps of 13. Their centres lie at -160, 20 and 200,
// which keeps them between the question, ending at -265, and the answers at 378.
constexpr double item_pitch = 180;
constexpr Vec2 answer_centre{170, 378};

// From an item's centre.
constexpr Vec2 item_size{640, 167};
constexpr Vec2 portrait_centre{-236, -2};
constexpr double portrait_size = 134;
constexpr Vec2 name_line{-148, -30};
constexpr Vec2 price_line{-148, 28};
constexpr double text_width = 360;
constexpr Vec2 checkbox_centre{262, -2};

constexpr int normal_card = 0, highlighted_card = 1;

} // namespace

// The index counts from 0 but the text keys from 1, so index 0 reads "teacher_1". `at` throws for
// an index beyond the candidates.
BunkerEducationTeacherAddItem::BunkerEducationTeacherAddItem(Vec2 position, BunkerEducationTeacherAddDialog& parent,
                                                             int officer_index)
    : Figure(position, officer_figure(teacher_candidates.at(officer_index)).rig()), Pressable(*this, ButtonFamily::pop),
      parent(parent), candidate(teacher_candidates.at(officer_index)),
      text(lang(string_append("teacher_", officer_index + 1))) {
    skeleton = officer_figure(candidate);
}

Rect BunkerEducationTeacherAddItem::art_box() const { return Rect::centred(position(), item_size.x, item_size.y); }

void BunkerEducationTeacherAddItem::on_click() {
    // A tap while the panel closes must not change the choice.
    if (!parent->is_closing()) parent->chosen = candidate;
}

// Draws the whole item, as on_draw is empty. The card goes first because the portrait and texts
// stand on it.
void BunkerEducationTeacherAddItem::on_draw_end(Canvas& canvas) const {
    const bool is_selected = parent->chosen == candidate;
    canvas.nine_slice(sprite::plate_panel, box(), {.frame = is_selected ? highlighted_card : normal_card});
    draw_portrait(canvas, skeleton, Rect::centred(position() + portrait_centre, portrait_size, portrait_size));
    draw_row_title(canvas, text, position() + name_line, text_width);
    draw_row_price(canvas, teacher_price, position() + price_line, text_width);
    draw_checkbox(canvas, position() + checkbox_centre, is_selected, pressed);
}

BunkerEducationTeacherAddDialog::BunkerEducationTeacherAddDialog(BunkerLevel& floor)
    : SlidingPanel(modal_y(), sprite::settings_bg, {.length = frames(0.75)}), floor(floor) {
    for (int index = 0; index < std::ssize(teacher_candidates); ++index) {
        attach<BunkerEducationTeacherAddItem>(position() + Vec2{0, first_item_y + index * item_pitch}, *this, index);
    }
    btn_ok = add_answer(Answer::ok, position() + answer_centre, [this] { hire(); });
    // The mirror image of the ok answer, at -170. It has no action of its own to run.
    btn_abort = add_answer(Answer::abort, position() + Vec2{-answer_centre.x, answer_centre.y});
}

void BunkerEducationTeacherAddDialog::hire() {
    // Without a choice nothing is bought. The screen restarts only after a successful hire, so a
    // failed purchase leaves it as it was.
    if (chosen && hire_teacher(*floor, *chosen)) room_restart();
}

void BunkerEducationTeacherAddDialog::draw_panel(Canvas& canvas) const {
    // The base draws the panel itself, so it must come before the question box.
    SlidingPanel::draw_panel(canvas);
    const Rect question = Rect::centred(position() + question_centre, question_size.x, question_size.y);
    canvas.nine_slice(sprite::plate_inset, question);
    // The negative growth keeps the text row_margin inside the box.
    draw_text_box(canvas, lang("popup_pick_teacher"), question.grown(-row_margin), font::bunker_big, {.scale = 1.2});
}

} // namespace garrison
