/*
 * Supplies the parts that unfold beneath a resident's row: a heading, a bar for a course or an
 * agent's description, and a panel with two buttons. Each part passes its fixed height to
 * `RowExtension` and places its content around its own centre. The buttons carry a `Command`,
 * which decides their label, their colour and the action from `living_actions` that a click runs.
 */
#include "dialogs/living/resident_details.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "dialogs/frame/row_drawing.h"
#include "dialogs/living/living_actions.h"
#include "floors/slots/training.h"
#include "foundation/modals/info.h"
#include "foundation/modals/popup.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/progress_bar.h"
#include "officers/bunker_officer.h"

namespace garrison {
namespace {

constexpr double header_height = 76;
constexpr double course_height = 64;
constexpr double description_height = 110;
constexpr double panel_height = 128;

// The distance from a part's centre to either margin: `x - reach` is the left edge of the content
// and `x + reach` the right.
constexpr double reach = column_width / 2 - row_margin;
constexpr double course_name_width = 300;
constexpr Vec2 bar_size{340, 34};
constexpr Vec2 action_size{316, 80};

using Command = BunkerLivingBtnAction::Command;

struct ActionLook {
    std::string_view label;
    PlateColour colour;
};

ActionLook look_of(Command command) {
    switch (command) {
    case Command::to_lift: return {"btn_to_lift", PlateColour::green};
    case Command::dismiss: return {"btn_dismiss", PlateColour::red};
    // This case shares the return after the switch, so the function yields a look on every path.
    case Command::goto_floor: break;
    }
    return {"btn_goto_floor", PlateColour::blue};
}

void ask_to_dismiss(BunkerOfficer& officer) {
    // The dismissal runs only when the popup calls it back. The officer may have become busy by
    // then, but `dismiss_resident` tests the conditions again and does nothing if they no longer
    // hold.
    show_popup(view_centre().y, lang("popup_dismiss_officer", officer_find_name(officer)),
               {officer, [&officer] { dismiss_resident(officer); }});
}

} // namespace

BunkerLivingOfficerSpecificationHeader::BunkerLivingOfficerSpecificationHeader() : RowExtension(header_height) {
    attach<BtnInfo>(Vec2{x + reach - sprite::btn_info.width / 2, y}, "educate_officers");
}

void BunkerLivingOfficerSpecificationHeader::draw_content(Canvas& canvas) const {
    draw_row_title(canvas, lang("ui_education_title") + ":", {x - reach, y}, column_width / 2);
}

// Name and level are read once, here, so the bar shows the level at the time the row was unfolded.
// The text's key joins area and course with an underscore, so course 2 ends in "_2".
BunkerLivingOfficerSpecification::BunkerLivingOfficerSpecification(const BunkerOfficer& officer, int course)
    : RowExtension(course_height), specification_name(lang(string_append(officer.area, "_", course))),
      specification_level(education_get_level(officer, course)) {}

void BunkerLivingOfficerSpecification::draw_content(Canvas& canvas) const {

    canvas.text(specification_name, {x - reach, y}, font::bunker_big,
                {.halign = HAlign::left, .colour = colour_muted, .max_width = course_name_width});
    // The bar's centre lies half its width, 170, inside the right margin, so the bar ends exactly
    // there.
    draw_progress_bar(canvas, Rect::centred({x + reach - bar_size.x / 2, y}, bar_size.x, bar_size.y),
                      static_cast<double>(specification_level) / max_course_level,
                      {.label = string_append(specification_level, " / ", max_course_level)});
}

BunkerLivingOfficerSpecificationEspionage::BunkerLivingOfficerSpecificationEspionage(OfficerArea agent)
    : RowExtension(description_height), text(lang(string_append(agent, "_description"))) {}

void BunkerLivingOfficerSpecificationEspionage::draw_content(Canvas& canvas) const {
    draw_text_box(canvas, text, Rect::centred({x, y + padding}, 0.8 * column_width, description_height),
                  font::bunker_big, {.scale = 0.9});
}

BunkerLivingBtnAction::BunkerLivingBtnAction(Vec2 position, BunkerOfficer& resident, Command command)
    : BtnPlate(position, action_size, lang(look_of(command).label), look_of(command).colour), resident(resident),
      command(command) {}

void BunkerLivingBtnAction::on_click() {
    // The button can outlast its officer, so the reference is tested before each use.
    if (!resident) return;
    switch (command) {
    case Command::to_lift: send_to_lift(*resident); break;
    case Command::dismiss: ask_to_dismiss(*resident); break;
    case Command::goto_floor: show_officer(*resident); break;
    }
}

BunkerLivingOfficerButtonsPanel::BunkerLivingOfficerButtonsPanel(BunkerOfficer& resident) : RowExtension(panel_height) {
    // Each button's centre lies 316 / 2 = 158 inside its margin, so the outer edges line up with
    // the content above.
    const Vec2 aside{reach - action_size.x / 2, 0};
    btn_left = attach<BunkerLivingBtnAction>(position() - aside, resident, Command::to_lift);
    btn_right = attach<BunkerLivingBtnAction>(position() + aside, resident,
                                              can_dismiss_resident(resident) ? Command::dismiss : Command::goto_floor);
}

void BunkerLivingOfficerButtonsPanel::draw_content(Canvas& canvas) const {
    canvas.sprite(sprite::ui_divider, {x, art_box().bottom() - sprite::ui_divider.height});
}

} // namespace garrison
