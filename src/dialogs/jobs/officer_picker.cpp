/*
 * Seats officers in the places of a job's row. Tapping an empty place lays a veil over the dialog
 * with one card per candidate; a tapped card hands its officer to `pick`, which closes the list,
 * seats the officer and has the dialog rebuilt. Tapping a taken place visits the officer's home
 * instead. The `fade` reference tells whether a place's list is open, and its press rule, click
 * and drawing all branch on it. During the tutorial the press rules follow the tutorial's steps
 * and ignore the usual permission.
 */
#include "dialogs/jobs/officer_picker.h"

#include "art/hud.h"
#include "art/ui.h"
#include "bunker/dialog_parts/bunker_ui_fade.h"
#include "dialogs/frame/row_drawing.h"
#include "dialogs/jobs/job_actions.h"
#include "dialogs/jobs/job_row.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "floors/slots/slots.h"
#include "floors/slots/training.h"
#include "foundation/globals.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"

namespace garrison {
namespace {

// A smaller depth lies further in front. The cards and the place that opened them use
// `list_layer`, one less than the veil, so that they stay above it.
constexpr int fade_layer = layer::header - 10;
constexpr int list_layer = fade_layer - 1;

constexpr int add_mark_frame = 2;
constexpr int person_glyph = 27;
constexpr double vacancy_alpha = 0.2;

constexpr Vec2 card_size{420, 138};
constexpr double card_inset = 10;
constexpr double card_text_left = 148;
constexpr double card_text_width = card_size.x - card_text_left - 2 * padding;
constexpr double card_line_offset = 26;

/// Taps the officer's home as a player would. That opens its dialog, whose close button then leads back to the
/// officer's work, unless it sends the lift's rider there.
void visit_home(const BunkerOfficer& officer) {
    BunkerLevel* home = level_find(officer.living_floor);
    if (!home) return;
    // The name must be set before the tap, because the living dialog takes it in its constructor.
    // If the tap ends in another view, the name is cleared, or a later living dialog would unfold
    // this officer's row.
    globals().officer_to_extend = officer.name;
    home->tap();
    if (globals().current_view != BunkerView::living) globals().officer_to_extend.clear();
}

} // namespace

BtnOfficerSelect::BtnOfficerSelect(Vec2 position, JobRow& row, int place)
    : Btn(position, sprite::ui_officer_slot), row(row), my_slot_number(place) {}

BunkerOfficer* BtnOfficerSelect::my_officer() const { return level_get_worker_at(row->floor(), my_slot_number); }

void BtnOfficerSelect::pick(BunkerOfficer& officer) {
    close_list();
    // The rebuild ends the row that this place belongs to, so it comes last, and only if the
    // officer was really seated.
    if (seat_officer(row->floor(), row->offer, officer, my_slot_number)) row->refresh_its_dialog();
}

bool BtnOfficerSelect::press_rule(bool family_allows) const {
    if (globals().tutorial) return tutorial_awaits(TutorialStep::open_work_slot) && my_slot_number == 0;
    // A place reacts if it is taken, if its own list is open and can be closed, or if it has
    // candidates and no veil exists yet. That last test keeps a second list from opening over the
    // first.
    return family_allows && (my_officer() || fade || (has_candidates() && !exists<BunkerUiFade>()));
}

void BtnOfficerSelect::on_click() {
    if (fade) {
        close_list();
    } else if (const BunkerOfficer* officer = my_officer()) {
        visit_home(*officer);
    } else {
        open_list();
    }
    tutorial_trigger();
}

void BtnOfficerSelect::draw_button(Canvas& canvas) const {
    Button::draw_button(canvas);
    if (const BunkerOfficer* officer = my_officer()) {
        draw_figure(canvas, officer->skeleton, box());
        return;
    }
    canvas.sprite(*art, position(), pressed_look(popped_look()));
    // With its list open, the place turns into a red button with a cross, since the next tap
    // closes the list. Otherwise a pulsing mark invites a tap, or a faint figure shows that nobody
    // is available.
    if (fade) {
        for (const int layer : {medium_frame::red, medium_frame::cross}) {
            canvas.sprite(sprite::btn_medium, position(), {.frame = layer, .scale = 0.95});
        }
    } else if (has_candidates()) {
        canvas.sprite(sprite::btn_small, position(), {.frame = add_mark_frame, .scale = icon_scale.value()});
    } else {
        canvas.sprite(sprite::ui_glyphs, position(), {.frame = person_glyph, .alpha = vacancy_alpha});
    }
}

bool BtnOfficerSelect::has_candidates() const { return !slot_candidates(row->floor()).empty(); }

void BtnOfficerSelect::open_list() {
    fade = create_child<BunkerUiFade>(*this, fade_layer);
    depth = list_layer;

    const std::vector<BunkerOfficer*> candidates = slot_candidates(row->floor());
    const double spacing = card_size.y + padding;
    const double middle = (sprite::statusbar_bg.height + screen_height) / 2;
    // Centres the stack between the status bar and the bottom of the screen. The first card lies
    // (n - 1) / 2 spacings above the middle: 1 spacing for three candidates, 1.5 for four.
    Vec2 centre{column_left() + row_margin + card_size.x / 2, middle - spacing * (std::ssize(candidates) - 1) / 2};
    // The front candidate gets the mark of the best, so this relies on the order in which
    // `slot_candidates` returns them.
    for (BunkerOfficer* officer : candidates) {
        add_candidate(*fade, centre, *officer, officer == candidates.front());
        centre.y += spacing;
    }
}

void BtnOfficerSelect::close_list() {
    garrison::destroy(fade);
    // Takes back the depth that `open_list` set, leaving the place just in front of its row.
    depth = row->depth - 1;
}

void BtnOfficerSelect::add_candidate(Actor& veil, Vec2 centre, BunkerOfficer& officer, bool is_first) {
    create_child<BtnOfficerSelectable>(veil, centre, *this, officer, is_first);
}

void BtnOfficerSelectEspionage::add_candidate(Actor& veil, Vec2 centre, BunkerOfficer& officer, bool /*is_first*/) {
    create_child<BtnOfficerSelectableEspionage>(veil, centre, *this, officer);
}

BtnOfficerSelectable::BtnOfficerSelectable(Vec2 position, BtnOfficerSelect& my_caller, BunkerOfficer& officer,
                                           bool is_best)
    : Btn(position, sprite::ui_selectable_officer), my_officer(officer), my_caller(my_caller), is_best(is_best) {
    depth = list_layer;
}

// The card's size is given here because the button's own sprite fills only the portrait square.
Rect BtnOfficerSelectable::art_box() const { return Rect::centred(position(), card_size.x, card_size.y); }

bool BtnOfficerSelectable::press_rule(bool family_allows) const {
    return globals().tutorial ? tutorial_awaits(TutorialStep::assign_officer) : family_allows;
}

void BtnOfficerSelectable::on_click() {
    if (my_officer) my_caller->pick(*my_officer);
    tutorial_trigger();
}

void BtnOfficerSelectable::draw_button(Canvas& canvas) const {
    if (!my_officer) return;
    const Rect card = box();
    // The portrait is 138 - 2 * 10 = 118 wide and ends 128 from the card's left edge, which leaves
    // 20 before the text at 148.
    const double side = card.height - 2 * card_inset;
    const Rect portrait{card.left + card_inset, card.top + card_inset, side, side};
    canvas.nine_slice(sprite::plate_panel, card);
    canvas.sprite_stretched(*art, portrait, {.tint = is_best ? col_green : white});
    draw_figure(canvas, my_officer->skeleton, portrait);

    const Vec2 text{card.left + card_text_left, y};
    const bool trains = my_officer->occupation() == OfficerOccupation::production;
    // The title sits on the card's middle line, unless a training line follows: then the two move
    // 26 up and 26 down.
    draw_row_title(canvas, officer_find_name(*my_officer), text - Vec2{0, trains ? card_line_offset : 0},
                   card_text_width);
    if (trains) draw_training(canvas, text + Vec2{0, card_line_offset});
    if (pressed) canvas.nine_slice(sprite::plate_panel, card, pressed_look({}));
}

void BtnOfficerSelectable::draw_training(Canvas& canvas, Vec2 left) const {
    const JobOffer& offer = my_caller->row->offer;
    const ProductPicture picture = product_picture(offer.name);
    // The offer's slot doubles as the number of the course whose level is shown.
    const std::string level = string_append(lang("ui_level"), " ", education_get_level(*my_officer, offer.slot));
    if (picture.sprite) draw_row_value(canvas, *picture.sprite, picture.frame, level, left, card_text_width);
}

} // namespace garrison
